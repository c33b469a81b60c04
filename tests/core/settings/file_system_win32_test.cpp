// The file layer on Windows: wide paths, the replacing write, the lock, the executable's path.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "settings/file_system.h"
#include "settings/ini_file.h"
#include "settings/ini_path.h"
#include "settings/utf16.h"
#include "settings/utf8_path.h"
#include "settings/whole_file.h"
#include "support/unique_folder.h"

namespace lunacron {
namespace {

namespace fs = std::filesystem;

// In the order Names() sorts them: '.' comes before 'l'. The lock file stays after a write, so it
// belongs to the expected listing, and a leftover temporary file makes the comparison fail.
const std::vector<std::string> kFileAndItsLock{".lunacron.ini.lock", "lunacron.ini"};

// Gives each test its own folder, with Japanese characters and blanks in its name, so that every
// path built by PathOf has to survive the way from UTF-8 to wide characters and back.
class WindowsFileLayer : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = fakes::MakeUniqueFolder("設定 テスト "); }
  void TearDown() override {
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The name goes through PathFromUtf8 before it is joined, because Windows would read a plain
  // narrow string in the active code page. The result is UTF-8 again, as the functions under test
  // take it.
  std::string PathOf(const std::string& name) const { return Utf8FromPath(folder_ / PathFromUtf8(name)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(Utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST(Utf16, RoundTripsJapaneseAndReplacesBrokenBytes) {
  EXPECT_EQ(Utf16FromUtf8("月齢 abc"), L"月齢 abc");
  EXPECT_EQ(Utf8FromUtf16(L"月齢 abc"), "月齢 abc");
  EXPECT_EQ(Utf16FromUtf8(""), L"");
  // The byte 0xFF occurs nowhere in valid UTF-8. It becomes one U+FFFD, and the "a" before it is
  // kept.
  EXPECT_EQ(Utf16FromUtf8("a\xff"), L"a\xfffd");
}

TEST(IniPathFor, TakesBackslashesAsSeparators) {
  EXPECT_EQ(IniPathFor("C:\\月 の 時計\\lunacron.exe"), "C:\\月 の 時計\\lunacron.ini");
  // The dot in "x.y" belongs to the folder, so nothing is cut from a program name without an
  // extension.
  EXPECT_EQ(IniPathFor("C:\\x.y\\lunacron"), "C:\\x.y\\lunacron.ini");
}

TEST(ExecutablePath, IsTheRunningProgram) {
  const std::string path = ExecutablePath();
  EXPECT_TRUE(path.ends_with("\\settings_tests.exe")) << path;
  EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(path))) << path;
  EXPECT_EQ(RunningProgramIniPath(), path.substr(0, path.size() - 4) + ".ini");
}

TEST_F(WindowsFileLayer, WritesAndReadsInAFolderNamedInJapanese) {
  const std::string ini = PathOf("lunacron.ini");
  EXPECT_EQ(ReadIni(ini, "frmMain", "Top", "d"), "d");
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Top", "1185"));
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Left", "3345"));  // over an existing file
  EXPECT_EQ(ReadIni(ini, "frmMain", "Top", "d"), "1185");
  const FileContent content = ReadWholeFile(ini);
  EXPECT_EQ(content.status, FileStatus::kRead);
  // The second write adds its key to the section that the first one made, and a new file gets CRLF
  // line ends.
  EXPECT_EQ(content.bytes, "[frmMain]\r\nTop=1185\r\nLeft=3345\r\n");
  EXPECT_EQ(Names(), kFileAndItsLock);  // no temporary file left
}

TEST_F(WindowsFileLayer, ReplacesOverALeftoverTemporaryFile) {
  const std::string ini = PathOf("lunacron.ini");
  // The unnamed stream is destroyed at the end of this statement, which closes the file before
  // WriteIni needs that name.
  std::ofstream(PathFromUtf8(PathOf(".lunacron.ini.tmp"))) << "x";
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Top", "1"));
  EXPECT_EQ(ReadWholeFile(ini).bytes, "[frmMain]\r\nTop=1\r\n");
  EXPECT_EQ(Names(), kFileAndItsLock);
}

TEST_F(WindowsFileLayer, WhatCannotBeReadOrWrittenIsToldApart) {
  EXPECT_EQ(ReadWholeFile(PathOf("missing.ini")).status, FileStatus::kMissing);
  EXPECT_EQ(ReadWholeFile(PathOf("no folder\\x.ini")).status, FileStatus::kMissing);
  // A folder under the file's name is there but cannot be read as a file, which is a different
  // answer from kMissing. The write has to refuse as well and leave the folder standing.
  fs::create_directory(folder_ / "folder.ini");
  EXPECT_EQ(ReadWholeFile(PathOf("folder.ini")).status, FileStatus::kUnreadable);
  EXPECT_FALSE(WriteIni(PathOf("folder.ini"), "frmMain", "Top", "1"));
  EXPECT_FALSE(WriteIni(PathOf("no folder\\x.ini"), "frmMain", "Top", "1"));
  EXPECT_EQ(ReadWholeFile("NUL").status, FileStatus::kUnreadable);  // a device, not a file
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.ini"));
}

TEST_F(WindowsFileLayer, AReadOnlyFileIsLeftAsItIs) {
  const std::string ini = PathOf("lunacron.ini");
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Top", "1"));
  ASSERT_TRUE(SetFileAttributesW(Utf16FromUtf8(ini).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteIni(ini, "frmMain", "Top", "2"));
  EXPECT_EQ(ReadIni(ini, "frmMain", "Top", "d"), "1");
  // Windows refuses a plain delete of a read-only file, so the attribute is cleared before
  // TearDown removes the folder.
  SetFileAttributesW(Utf16FromUtf8(ini).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileLayer, MakesFoldersTellsKindsAndRemovesFiles) {
  // None of the three levels exists yet, so MakeFolders has to create the parents too.
  const std::string deep = PathOf("上\\中\\下");
  EXPECT_EQ(KindOfPath(deep), PathKind::kNone);
  ASSERT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(MakeFolders(deep));  // already there
  EXPECT_EQ(KindOfPath(deep), PathKind::kFolder);
  const std::string file = deep + "\\x.ini";
  ASSERT_TRUE(WriteIni(file, "frmMain", "Top", "1"));
  EXPECT_EQ(KindOfPath(file), PathKind::kFile);
  EXPECT_FALSE(MakeFolders(file + "\\y"));  // under a file
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_TRUE(RemoveFile(file));  // nothing there any more
  EXPECT_EQ(KindOfPath(file), PathKind::kNone);
}

TEST_F(WindowsFileLayer, ALockIsBusyWhileHeld) {
  const std::string path = PathOf(".lunacron.ini.lock");
  {
    FileLock first(path);
    ASSERT_EQ(first.status(), FileLock::Status::kHeld);
    // Both locks belong to the same process, so the lock has to exclude a second holder here too,
    // not just another process.
    EXPECT_EQ(FileLock(path).status(), FileLock::Status::kBusy);
  }
  // The end of the block destroyed the first lock and thereby released it.
  EXPECT_EQ(FileLock(path).status(), FileLock::Status::kHeld);
}

// Writers that each change their own key: with the lock held from the read to the
// replace, no write is lost to another's at the same moment, and none fails.
TEST_F(WindowsFileLayer, WritersAtTheSameTimeLoseNoKey) {
  constexpr int kWriters = 4;
  constexpr int kWritesEach = 30;
  const std::string ini = PathOf("lunacron.ini");
  // One counter for each writer: no two threads touch the same element, so plain ints are enough.
  std::vector<int> failures(kWriters, 0);
  {
    // The destructor of a jthread joins it, so the end of this block waits for all writers before
    // the results are read.
    std::vector<std::jthread> writers;
    for (int w = 0; w < kWriters; ++w) {
      // The index is captured by value because the loop goes on changing it; everything else
      // outlives the threads and is captured by reference.
      writers.emplace_back([&, w] {
        for (int i = 0; i < kWritesEach; ++i) {
          if (!WriteIni(ini, "frmMain", "Key" + std::to_string(w), std::to_string(i))) ++failures[w];
        }
      });
    }
  }
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(failures[w], 0) << "writer " << w;
    // Each writer counts from 0 to 29, so its key has to end as "29".
    EXPECT_EQ(ReadIni(ini, "frmMain", "Key" + std::to_string(w), "lost"), std::to_string(kWritesEach - 1))
        << "writer " << w;
  }
  EXPECT_EQ(Names(), kFileAndItsLock);
}

TEST_F(WindowsFileLayer, AFileHeldOpenByAnotherReaderIsStillReplaced) {
  const std::string ini = PathOf("lunacron.ini");
  ASSERT_TRUE(WriteIni(ini, "frmMain", "Top", "1"));
  // FILE_SHARE_DELETE is what lets another file take this name while the handle is open; without
  // it the replace would meet a sharing violation.
  const HANDLE reader = CreateFileW(Utf16FromUtf8(ini).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(WriteIni(ini, "frmMain", "Top", "2"));
  CloseHandle(reader);
  EXPECT_EQ(ReadIni(ini, "frmMain", "Top", "d"), "2");
}

}  // namespace
}  // namespace lunacron
