/*
 * Runs ReadIni and WriteIni against real files on a POSIX system and checks both what they return
 * and what they leave on the disk. A test typically puts exact bytes into a file, writes one key,
 * then compares the raw bytes and the folder's listing, which shows damage that reading the key
 * back would hide. A failed read shows itself as the caller's default, while a failed write
 * returns false and has to leave the old contents alone. The cases of a full disk and of two
 * writers fork child processes, which report to the test through their exit status.
 */
#include "settings/ini_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "core/settings/temp_folder.h"
#include "settings/readings.h"
#include "settings/whole_file.h"

namespace lunacron {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// "s3" from 's' and 3. Built by appending: GCC 12 at -O2 flags a literal + temporary string
// with a false -Wrestrict.
std::string Numbered(char letter, unsigned long number) {
  std::string name(1, letter);
  name += std::to_string(number);
  return name;
}

// Sorted as Names() returns them. The lock file remains after a write, while a temporary file must
// not.
const std::vector<std::string> kFileAndItsLock{".lunacron.ini.lock", "lunacron.ini"};

class IniFile : public TempFolder {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // A directory_iterator gives entries in no specified order, so they are sorted before being
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(IniFile, WithoutAFileEveryReadGivesItsDefaultAndTheCloseCreatesIt) {
  EXPECT_EQ(ReadIni(ini_, "TaskTray", "Setting", "0"), "0");
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Mitikake", "True"), "True");
  // The way a setting is read: an absent key gives "", the parser makes no value of that, and
  // value_or supplies the default, here 2400.
  EXPECT_EQ(ReadWholeNumber(ReadIni(ini_, "frmMain", "Top", "")).value_or(2400), 2400);
  EXPECT_EQ(ReadSizeClass(ReadIni(ini_, "frmMain", "NowSize", "")).value_or(0), 0);
  EXPECT_TRUE(ReadTruthValue(ReadIni(ini_, "frmMain", "AlwaysOnTop", "")).value_or(true));
  EXPECT_FALSE(ReadTruthValue(ReadIni(ini_, "frmMain", "NT", "")).value_or(false));
  // Reading alone must not create the file.
  EXPECT_FALSE(fs::exists(ini_));

  EXPECT_TRUE(WriteIni(ini_, "frmMain", "Top", "2400"));
  EXPECT_TRUE(WriteIni(ini_, "frmMain", "Left", "3600"));
  EXPECT_TRUE(WriteIni(ini_, "frmMain", "AlwaysOnTop", "True"));
  EXPECT_TRUE(WriteIni(ini_, "frmMain", "NT", "False"));
  EXPECT_TRUE(WriteIni(ini_, "TaskTray", "Setting", "0"));
  // Sections and keys stand in the order of their first write, and the new file has CRLF line
  // ends.
  EXPECT_EQ(
      Get(ini_),
      "[frmMain]\r\nTop=2400\r\nLeft=3600\r\nAlwaysOnTop=True\r\nNT=False\r\n[TaskTray]\r\nSetting=0\r\n");
  EXPECT_EQ(Names(), kFileAndItsLock);  // no temporary file left
}

TEST_F(IniFile, ReadSitesTakeTheirDefaultForWhatTheyCannotRead) {
  Put(ini_,
      "[frmMain]\r\nMitikake=\r\nUseLineMojiban=yes\r\nTop=100.5\r\nLeft=101.5\r\nNowSize=2\r\n"
      "AlwaysOnTop=0\r\nNT=false\r\n[TaskTray]\r\nSetting=on\r\n");
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Mitikake", "True"), "True");  // an empty value reads as the default
  EXPECT_EQ(ReadIni(ini_, "frmMain", "UseLineMojiban", "False"), "yes");
  // Halves go to the even neighbour: 100.5 gives 100 and 101.5 gives 102. It takes both lines to
  // tell this from cutting off or rounding up.
  EXPECT_EQ(ReadWholeNumber(ReadIni(ini_, "frmMain", "Top", "")).value_or(7), 100);
  EXPECT_EQ(ReadWholeNumber(ReadIni(ini_, "frmMain", "Left", "")).value_or(7), 102);
  EXPECT_EQ(ReadSizeClass(ReadIni(ini_, "frmMain", "NowSize", "")).value_or(0),
            0);  // only -1, 0 and 1 are sizes
  // The default is the opposite of the stored value here, so a false result can only come from
  // parsing "0".
  EXPECT_FALSE(ReadTruthValue(ReadIni(ini_, "frmMain", "AlwaysOnTop", "")).value_or(true));
  EXPECT_FALSE(ReadTruthValue(ReadIni(ini_, "frmMain", "NT", "")).value_or(true));
  EXPECT_EQ(ReadWholeNumber(ReadIni(ini_, "TaskTray", "Setting", "")).value_or(0), 0);
  // "yes" is no truth value. It is read with both defaults, and each comes back, which shows that
  // nothing was parsed.
  EXPECT_FALSE(ReadTruthValue(ReadIni(ini_, "frmMain", "UseLineMojiban", "")).value_or(false));
  EXPECT_TRUE(ReadTruthValue(ReadIni(ini_, "frmMain", "UseLineMojiban", "")).value_or(true));

  Put(ini_, "[frmMain]\nNowSize=-1\nTop=99999999999\nAlwaysOnTop=1\n");
  EXPECT_EQ(ReadSizeClass(ReadIni(ini_, "frmMain", "NowSize", "")).value_or(0), -1);
  // 99999999999 is beyond a 32-bit integer; it is refused, not cut down, so the default 1185 comes
  // back.
  EXPECT_EQ(ReadWholeNumber(ReadIni(ini_, "frmMain", "Top", "")).value_or(1185), 1185);
  EXPECT_TRUE(ReadTruthValue(ReadIni(ini_, "frmMain", "AlwaysOnTop", "")).value_or(false));
}

TEST_F(IniFile, AReplacingWriteKeepsEveryOtherByte) {
  const std::string before = "; mine\n[frmMain]\nTop=1\n\n[TaskTray]\nSetting=0\n";
  Put(ini_, before);
  ASSERT_TRUE(WriteIni(ini_, "frmMain", "Top", "-300"));
  // Only the bytes of the value differ: the comment, the blank line and the bare LF line ends
  // stay.
  EXPECT_EQ(Get(ini_), "; mine\n[frmMain]\nTop=-300\n\n[TaskTray]\nSetting=0\n");
}

TEST_F(IniFile, RandomWritesReadBackThroughTheFile) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(7);
  std::map<std::string, std::string> expected;
  for (int write = 0; write < 300; ++write) {
    const std::string section = Numbered('s', random() % 5);
    // Five sections times twenty keys make 100 names, so at least 200 of the 300 writes replace an
    // earlier value.
    const std::string key = Numbered('k', random() % 20);
    std::string value(random() % 40, 'x');
    // The range is '!' to '~', codes 33 to 126. It leaves out the blank, which a read would trim
    // from the ends of a value.
    for (char& c : value) c = static_cast<char>('!' + random() % 94);
    ASSERT_TRUE(WriteIni(ini_, section, key, value));
    expected[section + "/" + key] = value;
  }
  for (const auto& [name, value] : expected) {
    // The generated names hold no slash, so the first one splits section from key.
    const std::size_t slash = name.find('/');
    // An empty value reads as the default, so that is what is expected for it.
    EXPECT_EQ(ReadIni(ini_, name.substr(0, slash), name.substr(slash + 1), "<default>"),
              value.empty() ? "<default>" : value);
  }
}

TEST_F(IniFile, BadFilesGiveDefaults) {
  std::mt19937 random(1);
  std::string junk(3 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  Put(ini_, junk);
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "d");
  // The s suffix keeps the NUL and what follows it in the string; a plain literal would end there.
  // A NUL ends the value, so Top is empty and the default is returned.
  Put(ini_, std::string(2 << 20, '\0') + "\n[frmMain]\nTop=\0\n"s);
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "d");

  const std::string folder = PathOf("folder.ini");
  fs::create_directory(folder);
  EXPECT_EQ(ReadIni(folder, "frmMain", "Top", "d"), "d");
  EXPECT_FALSE(WriteIni(folder, "frmMain", "Top", "1"));
  EXPECT_TRUE(fs::is_directory(folder));

  const std::string fifo = PathOf("fifo.ini");  // opening a FIFO without a writer must not hang
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadIni(fifo, "frmMain", "Top", "d"), "d");
  EXPECT_FALSE(WriteIni(fifo, "frmMain", "Top", "1"));

  EXPECT_EQ(ReadIni("", "frmMain", "Top", "d"), "d");
  EXPECT_FALSE(WriteIni("", "frmMain", "Top", "1"));
  // This device delivers bytes without end, so a reader that waits for the end of the file would
  // not return.
  EXPECT_EQ(ReadIni("/dev/zero", "frmMain", "Top", "d"), "d");
}

TEST_F(IniFile, AFileOfManyMegabytesStillReads) {
  // The section stands behind a comment line of 20 MiB, so the whole file has to be read to find
  // it.
  Put(ini_, std::string(20 << 20, ';') + "\n[frmMain]\nTop=5\n");
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "5");
  // One byte over the limit is enough for a read to give the default.
  Put(ini_, std::string(kMaxSettingsFileBytes + 1, ';'));
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "d");
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "1"));  // too large to edit: left alone
  EXPECT_EQ(fs::file_size(ini_), kMaxSettingsFileBytes + 1);
}

TEST_F(IniFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  // A folder that is a regular file: fails even for root.
  const std::string notAFolder = PathOf("plain");
  Put(notAFolder, "x");
  EXPECT_FALSE(WriteIni(notAFolder + "/lunacron.ini", "frmMain", "Top", "1"));
  EXPECT_FALSE(WriteIni(PathOf("missing/lunacron.ini"), "frmMain", "Top", "1"));

  // The names or the value cannot be stored.
  Put(ini_, "[frmMain]\r\nTop=1\r\n");
  // Stored as it is, this value would start a second line and so set Left as well.
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "2\r\nLeft=3"));
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "", "2"));
  EXPECT_EQ(Get(ini_), "[frmMain]\r\nTop=1\r\n");
  // The lock file is there although no write succeeded: the lock is taken before the names and the
  // value are refused.
  EXPECT_EQ(Names(), (std::vector<std::string>{".lunacron.ini.lock", "lunacron.ini", "plain"}));
}

TEST_F(IniFile, AFullDiskLeavesTheOldFile) {
  // The comment of 64 KiB makes the file far larger than the limit of 4096 bytes set below, so
  // writing it anew has to run into that limit.
  const std::string before = "[frmMain]\r\nTop=1\r\n; " + std::string(64 * 1024, 'c') + "\r\n";
  Put(ini_, before);
  // The limit holds for a whole process and its hard part cannot be raised again without
  // privilege, so a child takes it on.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file size limit below the file's size makes every write of it fail, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of killing the
    // child. The child leaves by _exit, so it does not run the test's own cleanup on the shared
    // folder.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteIni(ini_, "frmMain", "Top", "2") ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status to judge. Status 0 stands for the wanted result,
  // a WriteIni that returned false.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
  EXPECT_EQ(Get(ini_), before);
  EXPECT_EQ(Names(), kFileAndItsLock);
}

TEST_F(IniFile, PermissionsStopAWriteWithoutHarm) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  Put(ini_, "[frmMain]\r\nTop=1\r\n");
  // Without write permission on the folder no new name can be created in it, neither the lock nor
  // a temporary file. Reading needs only the two bits that stay.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "2"));
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "1");
  fs::permissions(folder_, fs::perms::owner_all);

  fs::permissions(ini_, fs::perms::none);  // unreadable: a write would lose its contents
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "d");
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "2"));
  // Gives the owner the right to read again, so that Get can check the contents.
  fs::permissions(ini_, fs::perms::owner_read);
  EXPECT_EQ(Get(ini_), "[frmMain]\r\nTop=1\r\n");
}

TEST_F(IniFile, AWriteKeepsTheFilesPermissionsAndItsSymbolicLink) {
  const std::string real = PathOf("real.ini");
  Put(real, "[frmMain]\nTop=1\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, ini_);
  // The file behind the link has to be the one replaced. A rename onto the link's own name would
  // put a regular file in its place and leave real.ini as it was.
  ASSERT_TRUE(WriteIni(ini_, "frmMain", "Top", "2"));
  EXPECT_TRUE(fs::is_symlink(ini_));
  EXPECT_EQ(Get(real), "[frmMain]\nTop=2\n");
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::remove(real);  // a dangling link is not replaced by a file
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "3"));
  EXPECT_TRUE(fs::is_symlink(ini_));
}

TEST_F(IniFile, ATemporaryFileLeftByAKilledWriteIsNoObstacle) {
  // The leftover has the name of the write's own temporary file; the listing at the end shows that
  // it is gone.
  Put(PathOf(".lunacron.ini.tmp"), "stale");
  ASSERT_TRUE(WriteIni(ini_, "frmMain", "Top", "1"));
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "d"), "1");
  EXPECT_EQ(Names(), kFileAndItsLock);
}

// The profile functions fail on a read-only file; so does the write here, even for root.
TEST_F(IniFile, AReadOnlyFileIsLeftAsItIs) {
  const std::string before = "[frmMain]\r\nTop=1\r\n";
  Put(ini_, before);
  // The folder stays writable, and a rename asks only for permission on the folder. The refusal
  // therefore has to come from looking at the file itself.
  fs::permissions(ini_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "2"));
  EXPECT_FALSE(WriteIni(ini_, "frmMain", "Left", "3"));
  EXPECT_EQ(Get(ini_), before);
  EXPECT_EQ(fs::status(ini_).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A link to the user's own regular file is followed (a dotfiles folder); a link to anything else is not.
TEST_F(IniFile, AWriteFollowsALinkOnlyToTheUsersOwnRegularFile) {
  const std::string folder = PathOf("folder");
  fs::create_directory(folder);
  const std::string others = PathOf("others.ini");
  Put(others, "[frmMain]\nTop=1\n");
  const bool root = ::geteuid() == 0;
  // Root can give a file away; anyone else finds one of another owner in /etc.
  if (root) {
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
  }
  const std::string othersFile = root ? others : "/etc/passwd";
  // Three kinds of target that must be refused: a file of another owner, a device and a folder.
  for (const std::string& target : {othersFile, std::string("/dev/null"), folder}) {
    // Removes the link, not its target. In the first round there is nothing to remove, which is no
    // error.
    fs::remove(ini_);
    fs::create_symlink(target, ini_);
    const std::string before = fs::is_regular_file(target) ? Get(target) : "";
    EXPECT_FALSE(WriteIni(ini_, "frmMain", "Top", "2")) << target;
    EXPECT_TRUE(fs::is_symlink(ini_)) << target;
    if (fs::is_regular_file(target)) {
      EXPECT_EQ(Get(target), before);
    }
  }
  // Not even a lock or a temporary file may appear in the folder the link points to.
  EXPECT_TRUE(fs::is_empty(folder));
}

// Two clocks writing at once: every key ends with the value of its last write.
TEST_F(IniFile, WritesOfTwoProcessesAtOnceLoseNoKey) {
  constexpr int kWrites = 150;
  // Runs in the child and ends it with _exit, so the child does not go on with the rest of the
  // test. A failed assertion in a child would not reach the parent, hence the exit status 1 for a
  // failed write.
  auto writer = [&](const std::string& own) {
    for (int i = 1; i <= kWrites; ++i) {
      if (!WriteIni(ini_, "frmMain", own, std::to_string(i))) ::_exit(1);
      // Both processes fight over this key, and the value names its writer, such as "Top150".
      if (!WriteIni(ini_, "frmMain", "Shared", own + std::to_string(i))) ::_exit(1);
    }
    ::_exit(0);
  };
  pid_t children[2];
  const std::string keys[] = {"Top", "Left"};
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) writer(keys[c]);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
  }
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Top", "lost"), std::to_string(kWrites));
  EXPECT_EQ(ReadIni(ini_, "frmMain", "Left", "lost"), std::to_string(kWrites));
  const std::string shared = ReadIni(ini_, "frmMain", "Shared", "lost");
  // Which process comes last is not fixed, but the last write of all is also the last one of its
  // own process, so the number has to be 150.
  EXPECT_TRUE(shared == "Top" + std::to_string(kWrites) || shared == "Left" + std::to_string(kWrites))
      << shared;
  EXPECT_EQ(Names(), kFileAndItsLock);
}

}  // namespace
}  // namespace lunacron
