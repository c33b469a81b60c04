#include "window/settings_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "support/form_fakes.h"
#include "window/program.h"

namespace lunacron {
namespace {

// Each declared setting read back from a settings file holding one text, as its
// declaration says: the kind of reading and the default.
class SettingsKeysTest : public ::testing::Test {
 protected:
  fakes::ProgramFixture fixture;
  Program& program = fixture.Make();

  SettingsKeysTest() { program.SetIniPath(); }

  // The file holds `text` for the key, or no line for it when text is null.
  void Store(const char* section, const char* key, const char* text) {
    fixture.WriteFile("lunacron.ini",
                      text ? std::string("[") + section + "]\r\n" + key + "=" + text + "\r\n" : "");
  }
};

// The flags kept only in the file compare the whole text, letter case included.
TEST_F(SettingsKeysTest, ExactFlagsAreNeitherTrueNorFalseForOtherTexts) {
  const struct {
    const char* text;  // null: no value, the default
    bool mitikakeTrue, mitikakeFalse, marksTrue, marksFalse;
  } cases[] = {
      {"True", true, false, true, false},   {"False", false, true, false, true},
      {"true", false, false, false, false}, {"FALSE", false, false, false, false},
      {"yes", false, false, false, false},  {"1", false, false, false, false},
      {nullptr, true, false, false, true},  // Mitikake defaults to True, UseLineMojiban to False
  };
  for (const auto& c : cases) {
    const std::string name = c.text ? c.text : "(none)";
    Store("frmMain", "Mitikake", c.text);
    EXPECT_EQ(program.ReadsTrue(kMitikakeSetting), c.mitikakeTrue) << name;
    EXPECT_EQ(program.ReadsFalse(kMitikakeSetting), c.mitikakeFalse) << name;
    Store("frmMain", "UseLineMojiban", c.text);
    EXPECT_EQ(program.ReadsTrue(kUseLineMojibanSetting), c.marksTrue) << name;
    EXPECT_EQ(program.ReadsFalse(kUseLineMojibanSetting), c.marksFalse) << name;
  }
}

TEST_F(SettingsKeysTest, NumbersAndTruthValuesFallBackToTheirDefaults) {
  const struct {
    const char* text;
    int traySetting, nowSize;
    bool alwaysOnTop;
  } cases[] = {
      {"1", 1, 1, true},    {"-1", -1, -1, true},   {"0", 0, 0, false},
      {"2", 2, 0, true},    {"0.5", 0, 0, true},    {"1.5", 2, 0, true},
      {"junk", 0, 0, true}, {"false", 0, 0, false}, {nullptr, 0, 0, true},
  };
  for (const auto& c : cases) {
    const std::string name = c.text ? c.text : "(none)";
    Store("TaskTray", "Setting", c.text);
    EXPECT_EQ(program.Read(kTraySetting), c.traySetting) << name;
    Store("frmMain", "NowSize", c.text);
    EXPECT_EQ(program.Read(kNowSizeSetting), c.nowSize) << name;
    Store("frmMain", "AlwaysOnTop", c.text);
    EXPECT_EQ(program.Read(kAlwaysOnTopSetting), c.alwaysOnTop) << name;
  }
}

TEST_F(SettingsKeysTest, WindowEdgesAreWholeTwipsAndDefaultToThePresentPlace) {
  Store("frmMain", "Top", "100.5");
  EXPECT_EQ(program.Read(kTopSetting, 3000), 100);
  Store("frmMain", "Top", "101.5");
  EXPECT_EQ(program.Read(kTopSetting, 3000), 102);
  Store("frmMain", "Top", "high");
  EXPECT_EQ(program.Read(kTopSetting, 1184.5), 1184);
  Store("frmMain", "Top", nullptr);
  EXPECT_EQ(program.Read(kTopSetting, 1185), 1185);
  program.Write(kTopSetting, -300);
  EXPECT_EQ(program.Read(kTopSetting, 0), -300);
}

}  // namespace
}  // namespace lunacron
