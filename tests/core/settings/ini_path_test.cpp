/*
 * Checks with POSIX paths that the INI file lies beside the executable and takes its name, with
 * the last extension replaced.
 */
#include "settings/ini_path.h"

#include <gtest/gtest.h>

#include "settings/file_system.h"

namespace lunacron {
namespace {

// Only the last extension goes, so lunacron.tar.gz gives lunacron.tar.ini. The leading dot of
// ".lunacron" starts no extension.
TEST(IniPathFor, FolderSeparatorNameWithoutExtension) {
  const struct {
    const char* executable;
    const char* expected;
  } cases[] = {
      {"/opt/x/lunacron", "/opt/x/lunacron.ini"},
      {"/opt/x/Lunacron.exe", "/opt/x/Lunacron.ini"},
      {"/lunacron", "/lunacron.ini"},  // the root folder already ends in a separator
      {"/opt/x.y/lunacron", "/opt/x.y/lunacron.ini"},
      {"/opt/lunacron.tar.gz", "/opt/lunacron.tar.ini"},
      {"/opt/.lunacron", "/opt/.lunacron.ini"},
      {"lunacron", "lunacron.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(IniPathFor(c.executable), c.expected) << c.executable;
}

TEST(RunningProgramIniPath, NamesTheFileAfterTheRunningExecutable) {
  const std::string executable = ExecutablePath();
  ASSERT_TRUE(executable.starts_with("/")) << executable;
  EXPECT_TRUE(executable.ends_with("/settings_tests")) << executable;
  // The executable's name has no extension here, so nothing is cut off.
  EXPECT_EQ(RunningProgramIniPath(), executable + ".ini");
}

}  // namespace
}  // namespace lunacron
