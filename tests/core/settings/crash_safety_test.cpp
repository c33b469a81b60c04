#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "core/settings/temp_folder.h"
#include "settings/ini_file.h"
#include "settings/ini_text.h"

namespace lunacron {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 150;
constexpr int kLongestWaitMicroseconds = 15000;
constexpr std::size_t kCommentLines = 3000;  // about 100 kB, so that a write takes a while

using CrashSafety = TempFolder;

// A child writes the same key over and over and is killed at varied moments;
// the file must then hold, byte for byte, the text before or after one of its
// writes. Besides the file and its lock there is at most the one temporary
// file, which the next write replaces, so the kills leave no pile behind.
TEST_F(CrashSafety, AKilledWriteLeavesTheOldOrTheNewFile) {
  std::string base = "[Other]\r\nx=1\r\n";
  for (std::size_t i = 0; i < kCommentLines; ++i) base += "; a comment that makes the file long\r\n";
  base += "[frmMain]\r\nLeft=5\r\n";
  const std::string values[] = {"start", "-1", "1234567"};
  std::vector<std::string> texts;
  for (const std::string& value : values) texts.push_back(SetIniValue(base, "frmMain", "Top", value).value());
  const std::string& ini = ini_;
  Put(ini, texts[0]);

  std::mt19937 random(9);
  int interrupted = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        if (!WriteIni(ini, "frmMain", "Top", values[1 + i % 2])) ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestWaitMicroseconds));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's write failed";

    const std::string now = Get(ini);
    ASSERT_TRUE(std::find(texts.begin(), texts.end(), now) != texts.end())
        << "after kill " << kill << ": " << now.size()
        << " bytes, Top=" << FindIniValue(now, "frmMain", "Top");
    EXPECT_EQ(FindIniValue(now, "frmMain", "Left"), "5");
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name == "lunacron.ini" || name == ".lunacron.ini.lock") continue;
      EXPECT_EQ(name, ".lunacron.ini.tmp");
      ++interrupted;
    }
  }
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Top", "start"));
  EXPECT_EQ(Get(ini), texts[0]);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".lunacron.ini.lock", "lunacron.ini"}));
  // The kills must have caught writes in the middle, or this proved nothing.
  EXPECT_GT(interrupted, 0);
  std::printf("%d of %d kills interrupted a write\n", interrupted, kKills);
}

}  // namespace
}  // namespace lunacron
