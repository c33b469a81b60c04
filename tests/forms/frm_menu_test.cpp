/*
 * Menu commands run against a program built on fake windows, popup menus, a host and message
 * boxes, and are judged by what those fakes recorded. Start() makes the program, shows the main
 * form and then empties both records, so a test sees only what its own command did: settings
 * traffic in trace, form and drawing calls in the fixture's journal. Commands are called straight
 * on the menu form, chosen through the fake popup, or passed through Deliver when they must run
 * inside an event. Postponed work runs when a test calls host.RunDeferred(), so the number of
 * quits is checked after that call.
 */
#include "window/frm_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "moon/moon_info.h"
#include "support/form_fakes.h"
#include "window/frm_main.h"

namespace lunacron {
namespace {

using fakes::ProgramFixture;
using ::testing::ElementsAre;

// Records into the fixture's journal by reference, so tray entries stand in order among those of
// the window and the other forms. The form must not outlive the fixture.
class FakeTrayForm final : public TaskTrayForm {
 public:
  explicit FakeTrayForm(fakes::Journal& journal) : journal_(journal) {}
  void Load() override { journal_.push_back("tray load"); }
  void Unload() override { journal_.push_back("tray unload"); }
  bool IconVisible() const override { return true; }

 private:
  fakes::Journal& journal_;
};

class FakeVersionForm final : public VersionForm {
 public:
  explicit FakeVersionForm(fakes::Journal& journal) : journal_(journal) {}
  void Load() override { journal_.push_back("version load"); }
  void SHOWVERSION(const std::string& title, std::int32_t beta) override {
    journal_.push_back("SHOWVERSION " + title + " " + std::to_string(beta));
  }
  // Reads the pixels during the call, so the picture must be readable at that moment. Only the
  // width is kept, which is enough to tell that a 120-pixel face was handed over.
  void ShowFacePicture(const PixelSource& picture) override {
    journal_.push_back("picture " + std::to_string(picture.ReadPixels().width));
  }
  void Unload() override { journal_.push_back("version unload"); }

 private:
  fakes::Journal& journal_;
};

class FrmMenuTest : public ::testing::Test {
 protected:
  ProgramFixture fixture;
  std::vector<std::string> trace;

  FrmMenuTest() {
    // Both factories are replaced before Start() makes the program. Each load calls its factory
    // again and gets a new fake, so a second "load" entry would show a form made twice.
    fixture.factories.taskTray = [this](Program&) { return std::make_unique<FakeTrayForm>(fixture.journal); };
    fixture.factories.version = [this](Program&) {
      return std::make_unique<FakeVersionForm>(fixture.journal);
    };
  }
  Program& Start() {
    Program& program = fixture.Make();
    // Hooked up before ShowMain, so the trace also receives what start-up does with the settings;
    // the two clears below then drop it. Without them the exact lists in the tests would have to
    // include the start-up entries.
    program.settingsTrace = [this](const std::string& line) { trace.push_back(line); };
    program.ShowMain();
    trace.clear();
    fixture.journal.clear();
    return program;
  }
  // Looked up at every call, because reopening the window brings a new menu form and a reference
  // kept across a size command would point to the old one.
  frmMenu& Menu() { return fixture.program->Menu(); }
  // A command run as the menu's choice: inside the event that opened the menu.
  void Deliver(const std::function<void()>& command) { fixture.program->Deliver(command); }
  std::ptrdiff_t Count(const std::string& entry) const {
    return std::count(fixture.journal.begin(), fixture.journal.end(), entry);
  }
  // Keeps the order of the writes and drops the other trace lines. Searching backwards from
  // position 0 can match only at the start of a line, so this is a prefix test.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const std::string& line : trace)
      if (line.rfind("write ", 0) == 0) writes.push_back(line);
    return writes;
  }
};

std::vector<std::string> Captions(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> captions;
  for (const MenuEntry& entry : entries) captions.push_back(entry.caption);
  return captions;
}

// Other tests rely on the positions fixed here: the sizes are entry 0 and the settings entry 5,
// whose last child is the login item.
TEST_F(FrmMenuTest, TheMenuAsDesigned) {
  Start();
  const std::vector<MenuEntry> entries = Menu().Entries();
  EXPECT_THAT(Captions(entries), ElementsAre("サイズ", "ウィンドウを消す", "-", "満ち欠け", "月の情報を表示",
                                             "設定", "ヘルプ", "終了"));
  EXPECT_EQ(entries[2].kind, MenuEntry::Kind::Separator);
  EXPECT_THAT(Captions(entries[0].children), ElementsAre("半分", "標準", "２倍"));
  EXPECT_THAT(Captions(entries[3].children), ElementsAre("現在の月を反映", "一周する"));
  EXPECT_THAT(Captions(entries[5].children),
              ElementsAre("常に前面に表示", "タスクトレイに入れる", "文字盤を線で描く", "月を満ち欠けさせる",
                          "NT", "ログイン時に起動"));
  EXPECT_THAT(Captions(entries[6].children), ElementsAre("ヘルプファイルを見る", "バージョン情報"));
  // The start-up's check marks: in front and moon shading on.
  const auto& settings = entries[5].children;
  EXPECT_TRUE(settings[0].checkable && settings[0].checked);
  EXPECT_FALSE(settings[1].checked);
  EXPECT_FALSE(settings[2].checked);
  EXPECT_TRUE(settings[3].checked);
  EXPECT_FALSE(settings[4].checked);
  EXPECT_TRUE(settings[5].checkable && !settings[5].checked);
}

TEST_F(FrmMenuTest, LoginStartWritesOrRemovesTheEntryItsMarkShowingWhetherItIsThere) {
  Start();
  // Opens the menu with no choice made and reads the mark from what the popup was given, not from
  // the form's field. This shows that the mark is brought up to date at each opening.
  const auto loginMark = [&] {
    fixture.menus.back()->choices = {std::nullopt};
    Menu().PopUpMenu();
    return fixture.menus.back()->shown.back()[5].children.back().checked;
  };
  EXPECT_FALSE(loginMark());
  Menu().Choose(frmMenu::kLoginStart);
  EXPECT_TRUE(fixture.loginStart.on);
  EXPECT_TRUE(loginMark());
  fixture.loginStart.on = false;  // removed outside the program
  EXPECT_FALSE(loginMark());
  fixture.loginStart.on = true;
  // The last opening showed the mark clear, yet the command removes the entry: the toggle goes by
  // whether the entry exists, not by its mark.
  Menu().Choose(frmMenu::kLoginStart);
  EXPECT_FALSE(fixture.loginStart.on);
  EXPECT_FALSE(Menu().mnuLoginStart);
  EXPECT_TRUE(fixture.messages.shown.empty());

  // The entry is absent, so this command tries to write it and fails. The mark must stay clear,
  // and the user gets one box naming the entry.
  fixture.loginStart.fails = true;
  Menu().Choose(frmMenu::kLoginStart);
  EXPECT_FALSE(Menu().mnuLoginStart);
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_EQ(fixture.messages.shown[0].first, "autostart/lunacron.desktop を書き込めませんでした。");
}

TEST_F(FrmMenuTest, NoLoginStartItemWhereTheDesktopHasNoEntry) {
  // An empty pointer from the factory means the desktop has no login entry. The menu then offers
  // five settings instead of six, without a disabled item in its place.
  fixture.factories.loginStart = [] { return std::unique_ptr<LoginStart>(); };
  Start();
  EXPECT_EQ(Menu().Entries()[5].children.size(), 5u);
}

TEST_F(FrmMenuTest, SizeCheckMarksAreSetAtEveryOpening) {
  // NowSize=1 is the double size, the third item of the size menu; the item's index and the stored
  // number differ.
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nNowSize=1\r\n");
  Start();
  fixture.menus.back()->choices = {frmMenu::kSizeHalf};
  fixture.Window().events->MouseDown(MouseButton::kRight);
  // The first popup keeps its record of what it showed, so front() still answers for the old
  // window after the size command, while back() is the popup of the newest one.
  const auto& offered = fixture.menus.front()->shown.back()[0].children;
  EXPECT_FALSE(offered[0].checked);
  EXPECT_FALSE(offered[1].checked);
  EXPECT_TRUE(offered[2].checked);
  fixture.host.RunDeferred();
  // A fresh menu form comes with the reopened window.
  fixture.Window().events->MouseDown(MouseButton::kRight);
  const auto& again = fixture.menus.back()->shown.back()[0].children;
  EXPECT_TRUE(again[0].checked);
  EXPECT_FALSE(again[1].checked);
  EXPECT_FALSE(again[2].checked);
}

TEST_F(FrmMenuTest, SizeWritesItClosesAndReopensAtTheSameCorner) {
  Program& program = Start();
  // A copy, since fixture.Window() refers to the new window once the command has run.
  const PixelRect before = fixture.Window().geometry;
  Deliver([&] { Menu().mnuSizeClick(2); });
  // The chosen size is written before the closing window writes its own settings, so it is already
  // stored when the new window opens.
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/NowSize=1", "write frmMain/Top=1185",
                                    "write frmMain/Left=3345", "write frmMain/AlwaysOnTop=True",
                                    "write frmMain/NT=False", "write TaskTray/Setting=0"));
  // The second window exists before any deferred work has run: closing and reopening both happen
  // inside the delivered command.
  EXPECT_EQ(fixture.windows.size(), 2u);
  EXPECT_EQ(fixture.Window().geometry, (PixelRect{before.left, before.top, 240, 240}));
  EXPECT_TRUE(fixture.Window().visible);
  fixture.host.RunDeferred();
  // Closing with the tray off would end the program, but here a main form is loaded again before
  // the deferred work runs, so it goes on.
  EXPECT_EQ(fixture.host.quits, 0);
  EXPECT_EQ(program.MainLoaded, 1);
}

TEST_F(FrmMenuTest, CloseWithTheTrayOffEndsTheProgram) {
  Start();
  Deliver([&] { Menu().mnuUnloadClick(); });
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 1);
  EXPECT_EQ(fixture.ReadFile("lunacron.ini"), fakes::kFirstCloseSettings);
}

TEST_F(FrmMenuTest, CloseWithTheTrayOnKeepsRunning) {
  Start();
  // The loaded tray form is what keeps the program alive after the window closes. The click itself
  // writes nothing; Setting=1 reaches the file with the closing window's settings.
  Menu().mnuTaskTrayClick();
  Deliver([&] { Menu().mnuUnloadClick(); });
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 0);
  EXPECT_NE(fixture.ReadFile("lunacron.ini").find("Setting=1"), std::string::npos);
}

TEST_F(FrmMenuTest, QuitWritesInOrderAndEndsEverything) {
  Program& program = Start();
  Menu().mnuTaskTrayClick();
  Deliver([&] { Menu().mnuEndClick(); });
  // NowSize is missing because only a size command writes it. Setting=1 is written although
  // quitting also unloads the tray form, so the stored value follows the user's choice and not
  // what is loaded at the end.
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/Top=1185", "write frmMain/Left=3345",
                                    "write frmMain/AlwaysOnTop=True", "write frmMain/NT=False",
                                    "write TaskTray/Setting=1"));
  EXPECT_EQ(Count("tray unload"), 1);
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 1);
  EXPECT_FALSE(program.AnyFormLoaded());
}

TEST_F(FrmMenuTest, QuitWhileTheMenuIsOpenIgnoresTheChoice) {
  Program& program = Start();
  fakes::FakePopupMenu& popup = *fixture.menus.back();
  popup.choices = {frmMenu::kSizeDouble};
  // Runs while the fake popup is open, before it hands back its choice. The double size therefore
  // arrives at a program that has already quit and must be dropped.
  popup.whileOpen = [&] {
    program.Quit();  // a signal handled by the menu's event loop
    fixture.host.RunDeferred();
  };
  fixture.Window().events->MouseDown(MouseButton::kRight);
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.windows.size(), 1u);  // not reopened at the chosen size
  EXPECT_FALSE(program.AnyFormLoaded());
  EXPECT_EQ(fixture.host.quits, 1);
}

// A quit handled while a box of a command's composition is open: every form lives until the
// command is done, nothing is composed or opened after it, and the program ends saved.
TEST_F(FrmMenuTest, QuitWhileACommandsBoxIsOpen) {
  // Both commands compose the face, so each meets the refused picture and its box.
  for (const int command : {frmMenu::kSetMitikake, frmMenu::kSizeStandard}) {
    SCOPED_TRACE(command);
    ProgramFixture each;
    each.AddPicture("useimage1.bmp", 1, 1);  // refused with a box at every composition
    Program& program = each.Make();
    program.Deliver([&] { program.ShowMain(); });
    each.host.RunDeferred();
    // Start-up composes too and has already shown a box, so the counts are taken here and compared
    // as differences.
    const std::size_t boxes = each.messages.shown.size();
    const std::size_t windows = each.windows.size();
    each.QuitWhileABoxIsOpen();
    each.menus.back()->choices = {command};
    each.Window().events->MouseDown(MouseButton::kRight);
    each.host.RunDeferred();
    // The shading command normally composes twice and would show two boxes. One more box proves
    // that the second composition was skipped after the quit.
    EXPECT_EQ(each.messages.shown.size(), boxes + 1);
    EXPECT_LE(each.windows.size(), windows + 1);  // the size command's new window, nothing after
    EXPECT_FALSE(program.AnyFormLoaded());
    EXPECT_EQ(each.host.quits, 1);
    const std::string settings = each.ReadFile("lunacron.ini");
    EXPECT_NE(settings.find("Left=3345\r\n"), std::string::npos);
    EXPECT_NE(settings.find("[TaskTray]\r\nSetting=0\r\n"), std::string::npos);
  }
}

TEST_F(FrmMenuTest, PresentMoonRelightsWithoutReadingSettings) {
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nMitikake=False\r\n");
  Start();
  // The moon is lit once even though shading is off in the settings. The empty trace shows that
  // the command neither reads nor writes them.
  Menu().mnuNowMoonClick();
  EXPECT_EQ(Count("write pixels"), 1);
  EXPECT_TRUE(trace.empty());
}

TEST_F(FrmMenuTest, GoAroundRunsThirtyOneFramesGivingWayToEvents) {
  Start();
  Menu().mnuMitikakeClick();
  EXPECT_EQ(Count("write pixels"), 31);
  // Each frame gives way to the event loop once for the frame time, so 31 frames make 31 equal
  // waits.
  EXPECT_EQ(fixture.host.processed, std::vector<int>(31, frmMenu::kGoAroundFrameMs));
  // The last frame, fraction 1, stays: a new moon at 40 % of the picture's brightness.
  const std::uint32_t centre = fixture.Window().surface.layer.words[60 * 120 + 60];
  // In numbers, 0x40 is 64, 64 * 0.4 is 25.6, and that rounds to 26 or 0x1a in each of the three
  // channels.
  EXPECT_EQ(centre, 0x1a1a1au);  // 0x40 * 0.4, rounded
}

TEST_F(FrmMenuTest, GoAroundPaintsEachFrameOnce) {
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nNT=True\r\n");  // the path with the most repaints
  Start();
  fixture.Paint();
  const fakes::FakeFaceSurface& canvas = fixture.Window().surface;
  fixture.host.onProcessEvents = [&] { fixture.Paint(); };
  Menu().mnuMitikakeClick();
  // One paint comes from the call before the run and one from each of the 31 event turns. A
  // repaint made by the command itself would raise the count.
  EXPECT_EQ(canvas.Of(fakes::Stroke::Kind::Paint).size(), 1u + 31u);
}

TEST_F(FrmMenuTest, ClosingTheWindowDuringTheRunEndsItCleanly) {
  Program& program = Start();
  int frames = 0;
  fixture.host.onProcessEvents = [&] {
    if (++frames == 3) {
      fixture.Window().events->CloseRequested();
      fixture.host.RunDeferred();  // the event loop runs on while the command waits
    }
  };
  Deliver([&] { program.Menu().mnuMitikakeClick(); });
  // The window went away in the third event turn and no fourth followed, so the run checks after
  // each turn whether it may go on instead of finishing its 31 frames.
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(program.LoadedMain(), nullptr);
  fixture.host.onProcessEvents = nullptr;
  fixture.host.RunDeferred();
  // Deferred work ran both inside the command and after it, yet the program ends exactly once.
  EXPECT_EQ(fixture.host.quits, 1);
}

TEST_F(FrmMenuTest, MoonInformationBox) {
  Start();
  Menu().mnuExpMoonDatClick();
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_EQ(fixture.messages.shown[0].first, kMoonDataMissingMessage);
  EXPECT_EQ(fixture.messages.shown[0].second, "");  // the program's title
}

TEST_F(FrmMenuTest, AlwaysInFrontAndNTChangeOnlyTheirMarks) {
  Start();
  Menu().AlwaysOnTopClick();
  EXPECT_FALSE(Menu().AlwaysOnTop);
  EXPECT_FALSE(fixture.Window().alwaysOnTop);
  Menu().AlwaysOnTopClick();
  EXPECT_TRUE(fixture.Window().alwaysOnTop);
  Menu().mnuNTClick();
  EXPECT_TRUE(Menu().mnuNT);
  // Neither mark reads or writes settings when clicked; both values are written when the window
  // closes.
  EXPECT_TRUE(trace.empty());
  EXPECT_THAT(fixture.journal, ElementsAre("not topmost", "topmost"));
}

TEST_F(FrmMenuTest, TrayItemLoadsAndUnloadsTheTrayForm) {
  Program& program = Start();
  Menu().mnuTaskTrayClick();
  EXPECT_TRUE(Menu().mnuTaskTray);
  EXPECT_EQ(program.TraySetting, 1);
  EXPECT_NE(program.LoadedTaskTray(), nullptr);
  Menu().mnuTaskTrayClick();
  EXPECT_EQ(program.TraySetting, 0);
  EXPECT_EQ(program.LoadedTaskTray(), nullptr);
  EXPECT_THAT(fixture.journal, ElementsAre("tray load", "tray unload"));
  // The tray form is loaded and unloaded at once, but the setting waits for the window to close.
  EXPECT_TRUE(Writes().empty());
}

// With no settings file the shading counts as on: the first use turns it off, the second on again.
TEST_F(FrmMenuTest, ShadingToggleFollowsTheFile) {
  Start();
  Menu().mnuSetMitikakeClick();
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/Mitikake=False"));
  EXPECT_FALSE(Menu().mnuSetMitikake);
  // The unlit face is the plain picture copied into the layer, so no pixels are written one by
  // one.
  EXPECT_EQ(Count("write pixels"), 0);
  EXPECT_EQ(Count("face layer = picture 1"), 2);  // reset, then the unlit composition
  fixture.journal.clear();
  trace.clear();
  Menu().mnuSetMitikakeClick();
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/Mitikake=True"));
  EXPECT_TRUE(Menu().mnuSetMitikake);
  EXPECT_EQ(Count("write pixels"), 2);  // composed twice
}

TEST_F(FrmMenuTest, DialMarkToggleIgnoresAMarkThatDisagreesWithTheFile) {
  Start();
  // Sets the mark against the file. Toggling the mark would write False; the expected True shows
  // that the stored value is what gets reversed.
  Menu().mnuUseLineMojiban = true;  // the file has no key: "False"
  Menu().mnuUseLineMojibanClick();
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/UseLineMojiban=True"));
  EXPECT_TRUE(Menu().mnuUseLineMojiban);
  EXPECT_EQ(fixture.Window().surface.Of(fakes::Stroke::Kind::Dot).size(), 240u);  // two compositions
  // A value other than "False" counts as on, so "yes" is reversed to False.
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nUseLineMojiban=yes\r\n");
  trace.clear();
  Menu().mnuUseLineMojibanClick();
  EXPECT_THAT(Writes(), ElementsAre("write frmMain/UseLineMojiban=False"));
  EXPECT_FALSE(Menu().mnuUseLineMojiban);
}

TEST_F(FrmMenuTest, HelpAndVersion) {
  Start();
  Menu().mnuHelpClick();
  EXPECT_THAT(fixture.shell.help, ElementsAre(fixture.FolderText() + "lunacron-help.html"));
  Menu().mnuVersionClick();
  Menu().mnuVersionClick();  // an open box is filled again, not loaded again
  EXPECT_THAT(fixture.journal, ElementsAre("version load", "SHOWVERSION ルナクロン 0", "picture 120",
                                           "SHOWVERSION ルナクロン 0", "picture 120"));
}

TEST_F(FrmMenuTest, QuitClosesAnOpenVersionBox) {
  Program& program = Start();
  Menu().mnuVersionClick();
  // The version box is unloaded inside the delivered quit, without waiting for deferred work.
  Deliver([&] { program.Quit(); });
  EXPECT_EQ(Count("version unload"), 1);
  EXPECT_EQ(program.LoadedVersion(), nullptr);
}

}  // namespace
}  // namespace lunacron
