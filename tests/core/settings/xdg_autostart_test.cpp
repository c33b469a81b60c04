/*
 * Checks the desktop entry that starts the program at login, first the quoting of its command and
 * then the file itself in a temporary folder. Turning on writes the entry and makes its folders,
 * turning off removes it, and the state is asked for between the steps.
 */
#include "settings/xdg_autostart.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace lunacron {
namespace {

// Two layers of escaping meet here. The argument is quoted first, then each backslash is doubled
// for the file, so one backslash in a path ends up as four. A percent sign is doubled without
// needing quotes.
TEST(DesktopExecArgument, QuotesAndEscapesAsTheDesktopEntryFormatSays) {
  const struct {
    const char* argument;
    const char* expected;  // as it stands in the file
  } cases[] = {
      {"/usr/bin/lunacron", "/usr/bin/lunacron"},
      {"/home/ann/my clock/lunacron", "\"/home/ann/my clock/lunacron\""},
      {"/opt/100%/lunacron", "/opt/100%%/lunacron"},
      {"/opt/a$b/lunacron", "\"/opt/a\\\\$b/lunacron\""},  // \$ inside quotes, its \ doubled as a string
      {"/opt/a\"b/lunacron", "\"/opt/a\\\\\"b/lunacron\""},
      {"/opt/a\\b/lunacron", "\"/opt/a\\\\\\\\b/lunacron\""},  // \\ inside quotes, each doubled again
      {"/opt/it's/lunacron", "\"/opt/it's/lunacron\""},
      {"/opt/ルナ/lunacron", "/opt/ルナ/lunacron"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopExecArgument(c.argument), c.expected) << c.argument;
}

class XdgAutostartTest : public TempFolder {};

TEST_F(XdgAutostartTest, TurnsOnWithItsFolderAndOffAgain) {
  const std::string entry = PathOf("config/autostart/lunacron.desktop");
  XdgAutostart autostart(entry, "/opt/my clock/lunacron");
  EXPECT_FALSE(autostart.IsOn());
  ASSERT_TRUE(autostart.TurnOn());
  EXPECT_TRUE(autostart.IsOn());
  const std::string text = Get(entry);
  EXPECT_EQ(text, AutostartEntryText("/opt/my clock/lunacron"));
  // The line breaks on both sides show that the command fills its line; the space in the path
  // calls for the quotes.
  EXPECT_NE(text.find("\nExec=\"/opt/my clock/lunacron\"\n"), std::string::npos);
  // The entry is the sole thing in its folder, so turning on leaves no helper file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "config/autostart"), {}), 1);
  ASSERT_TRUE(autostart.TurnOn());  // again: replaced, not added to
  EXPECT_EQ(Get(entry), text);
  ASSERT_TRUE(autostart.TurnOff());
  EXPECT_FALSE(autostart.IsOn());
  EXPECT_TRUE(autostart.TurnOff());  // nothing there is no failure
}

TEST_F(XdgAutostartTest, FailsWhereTheFolderCannotBeMade) {
  // A plain file named "config" stops the folders from being made, even for a user whom missing
  // write rights would not stop.
  Put(PathOf("config"), "a file where the folder should be");
  XdgAutostart autostart(PathOf("config/autostart/lunacron.desktop"), "/usr/bin/lunacron");
  EXPECT_FALSE(autostart.TurnOn());
  EXPECT_FALSE(autostart.IsOn());
}

}  // namespace
}  // namespace lunacron
