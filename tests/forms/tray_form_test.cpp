/*
 * Runs the tray form inside a real Program whose windows, tray, menu, clock and host are fakes,
 * and checks what reaches the desktop. Each tray test calls Start, which sets the clock, writes
 * the settings file, makes the program and shows the clock window; the factory set in the fixture
 * then supplies the tray view and its menu. The tests act through the tray events, the form's own
 * methods or the program. Tray and window calls land in one shared journal, so their order can be
 * compared as well as their presence. Work put off by the program happens when a test calls
 * RunDeferred on the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/form_fakes.h"
#include "tray/frm_task_tray.h"
#include "tray/phase_icon_index.h"
#include "window/program.h"

namespace lunacron {
namespace {

using fakes::Journal;
using fakes::ProgramFixture;
using ::testing::ElementsAre;

// New moons 16 days apart, so the phase icon index is the number of days since 1 January 2000.
constexpr const char* kSixteenDayTable = "2000/01/01 00\r\n2000/01/17 00\r\n2000/02/02 00\r\n";
// Start uses this text unless a test passes its own. Without such a line the tray setting reads as
// 0.
constexpr const char* kTrayOn = "[TaskTray]\r\nSetting=1\r\n";

// Writes "tray add 5", "tray modify 5", "tray delete" to the shared journal.
class FakeTrayView final : public TrayView {
 public:
  // The journal is held by reference and belongs to the fixture, which therefore has to outlive
  // the view.
  explicit FakeTrayView(Journal& journal) : journal_(journal) {}
  TrayEvents* events = nullptr;
  bool available = true;
  fakes::FakeTimer timer1;
  std::vector<std::string> tips;

  void SetEvents(TrayEvents* e) override { events = e; }
  void Add(int iconIndex, const std::string& tip) override {
    // Only the icon index goes into the journal. The tip is kept apart in tips, one for each add
    // or modify, so the entries stay short enough to match exactly.
    journal_.push_back("tray add " + std::to_string(iconIndex));
    tips.push_back(tip);
  }
  void Modify(int iconIndex, const std::string& tip) override {
    journal_.push_back("tray modify " + std::to_string(iconIndex));
    tips.push_back(tip);
  }
  void Delete() override { journal_.push_back("tray delete"); }
  bool Available() const override { return available; }
  Timer& MinuteTimer() override { return timer1; }

 private:
  Journal& journal_;
};

// Gives each test the moon table and the tray factory before any program exists. A test may still
// change or remove either one before it calls Start.
class TrayFormTest : public ::testing::Test {
 protected:
  ProgramFixture fixture;
  FakeTrayView* tray = nullptr;  // the latest tray view made
  fakes::FakePopupMenu* trayMenu = nullptr;
  bool trayAvailable = true;
  std::vector<std::string> trace;

  TrayFormTest() {
    fixture.WriteFile("moondata.dat", kSixteenDayTable);
    // The raw pointers are taken before the moves, because the unique_ptrs are empty afterwards.
    // The form owns both objects, and another run of the factory makes tray and trayMenu point to
    // the new pair.
    fixture.factories.taskTray = [this](Program& program) {
      auto view = std::make_unique<FakeTrayView>(fixture.journal);
      // Read when the factory runs, so a test has to set trayAvailable before Start.
      view->available = trayAvailable;
      tray = view.get();
      auto menu = std::make_unique<fakes::FakePopupMenu>();
      trayMenu = menu.get();
      return std::make_unique<frmTaskTray>(program, std::move(view), std::move(menu));
    };
  }

  // Starts the program at the given day of January 2000 with the clock window shown.
  Program& Start(double januaryDay, const std::string& settings = kTrayOn) {
    // Instants count in days. With januaryDay 5 the clock stands 5 of 16 days after the first new
    // moon, which is 5/16 of the cycle and so icon 5.
    fixture.clock.now = MakeInstant({2000, 1, 1, 0, 0, 0}) + januaryDay;
    fixture.WriteFile("lunacron.ini", settings);
    Program& program = fixture.Make();
    // Set before ShowMain, so the trace may already hold lines from the start-up. Tests that match
    // it exactly clear it first.
    program.settingsTrace = [this](const std::string& line) { trace.push_back(line); };
    program.ShowMain();
    return program;
  }
  // Needs a made program with its tray form loaded, as the pointer is not checked. The downcast
  // holds because the factory makes nothing but frmTaskTray.
  frmTaskTray& Tray() { return static_cast<frmTaskTray&>(*fixture.program->LoadedTaskTray()); }
  // The journal from the given entry on.
  Journal JournalSince(std::size_t start) const {
    // The start is an index because the journal grows in between, and growth can invalidate a
    // vector's iterators.
    return Journal(fixture.journal.begin() + static_cast<std::ptrdiff_t>(start), fixture.journal.end());
  }
  std::vector<std::string> TrayEntries() const {
    // Searches the journal from its beginning, so the entries of the start-up are included.
    std::vector<std::string> entries;
    std::copy_if(fixture.journal.begin(), fixture.journal.end(), std::back_inserter(entries),
                 [](const std::string& entry) { return entry.starts_with("tray "); });
    return entries;
  }
};

// The index is the fraction times 16, rounded and kept within 0 to 16. 0.04 gives 0.64 and so 1;
// the exact halves 1.5 and 2.5 both give 2, and 14.5 gives 14. 0.0312 and 0.0313 lie on either
// side of the first half, at 0.4992 and 0.5008. Out of range, -0.2 gives 0 and 1.4 gives 16.
TEST(PhaseIconIndexTest, SixteenthsRoundedHalvesToEven) {
  struct Case {
    double fraction;
    int index;
  } const cases[] = {
      {0.0, 0},
      {0.03, 0},
      {0.04, 1},
      {0.5, 8},
      {0.97, 16},
      {1.0, 16},
      {1.0 / 32, 0},
      {3.0 / 32, 2},
      {5.0 / 32, 2},
      {29.0 / 32, 14},
      {31.0 / 32, 16},
      {0.25, 4},
      {0.75, 12},
      {0.0312, 0},
      {0.0313, 1},
      // the clock set back before the table: the nearest icon
      {-0.2, 0},
      {1.4, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(PhaseIconIndex(c.fraction), c.index) << c.fraction;
}

TEST_F(TrayFormTest, TheWindowShowsBeforeTheTrayIconIsAdded) {
  Start(5);
  const auto show = std::find(fixture.journal.begin(), fixture.journal.end(), "show");
  const auto add = std::find(fixture.journal.begin(), fixture.journal.end(), "tray add 5");
  // An icon never added would leave the end iterator here, and the comparison below would then
  // pass for the wrong reason.
  ASSERT_NE(add, fixture.journal.end());
  EXPECT_LT(show, add);
}

TEST_F(TrayFormTest, FirstTickResendsTheIconThenOnlyChanges) {
  Program& program = Start(5);  // index 5
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 5"));
  EXPECT_EQ(tray->timer1.starts, std::vector<int>{frmTaskTray::kTimer1Interval});
  // Adding the icon does not set the remembered index. It is still 0 while icon 5 is showing, so
  // the first tick sees a difference and sends 5 again.
  EXPECT_EQ(Tray().LastIconIndex(), 0);

  Tray().Timer1Tick();
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 5", "tray modify 5"));
  EXPECT_EQ(Tray().LastIconIndex(), 5);
  // Re-armed for 10 ms past the next minute (06:00 exactly here, so 60010 ms).
  EXPECT_TRUE(tray->timer1.running);
  EXPECT_EQ(tray->timer1.interval, 60010);

  // 5.4 days round to 5, which equals the remembered index, so the next tick sends nothing.
  fixture.clock.now += 0.4;  // still index 5
  fixture.clock.reads = 0;
  Tray().Timer1Tick();
  EXPECT_EQ(fixture.clock.reads, 1);  // the timer and the icon from one instant
  fixture.clock.now += 0.6;           // index 6
  Tray().Timer1Tick();
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 5", "tray modify 5", "tray modify 6"));
  EXPECT_EQ(Tray().Icon(), 6);
  // One tip came with the add and one with each of the two modifies, all of them empty.
  EXPECT_EQ(tray->tips, std::vector<std::string>(3, ""));
  (void)program;
}

// The remembered index starts at 0 and the computed one is 0 too, so here the first tick has no
// difference to send.
TEST_F(TrayFormTest, FirstTickAtTheNewMoonSendsNothing) {
  Start(0.25);  // index 0
  Tray().Timer1Tick();
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 0"));
}

// The fixture has already written the table, so it is removed before Start. With the table, day 5
// would give icon 5; without it the form falls back to 8, the middle of the range.
TEST_F(TrayFormTest, NoTableShowsTheFullMoon) {
  std::filesystem::remove(fixture.folder / "moondata.dat");
  Start(5);
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 8"));
}

// Only 0x202, 0x203 and 0x204 act. The numbers on both sides of them, zero and a negative one must
// leave no trace.
TEST_F(TrayFormTest, MessageNumbersSelectTheActions) {
  struct Case {
    int message;
    bool focuses, shows, menu;
  } const cases[] = {
      {0x200, false, false, false}, {0x201, false, false, false}, {0x202, true, false, false},
      {0x203, false, true, false},  {0x204, false, false, true},  {0x205, false, false, false},
      {0x206, false, false, false}, {0x207, false, false, false}, {0x1FF, false, false, false},
      {0, false, false, false},     {-1, false, false, false},
  };
  Program& program = Start(5);
  for (const Case& c : cases) {
    // All cases share one form and one journal, so each looks only at what was added after these
    // positions.
    const std::size_t start = fixture.journal.size();
    const std::size_t menus = trayMenu->shown.size();
    Tray().MouseMove(c.message);  // the menu closes without a choice
    const Journal after = JournalSince(start);
    const auto has = [&](const char* entry) {
      return std::find(after.begin(), after.end(), entry) != after.end();
    };
    EXPECT_EQ(has("focus"), c.focuses) << c.message;
    EXPECT_EQ(has("show"), c.shows) << c.message;
    EXPECT_EQ(trayMenu->shown.size() > menus, c.menu) << c.message;
    // This covers 0x204 as well, since the fake menu records itself in shown and not in the
    // journal.
    if (!c.focuses && !c.shows) {
      EXPECT_TRUE(after.empty()) << c.message;
    }
  }
  // The clock window was open all along, so showing it must not make a second one.
  EXPECT_EQ(fixture.windows.size(), 1u);
  EXPECT_EQ(program.MainLoaded, 1);
}

// Goes through the events pointer that the form gave to the view. A click acts as 0x202, a double
// click as 0x203 and the context menu as 0x204.
TEST_F(TrayFormTest, ActivationsOfTheIconActAsTheirMessageNumbers) {
  Start(5);
  std::size_t start = fixture.journal.size();
  tray->events->Activated(TrayActivation::kClick);
  EXPECT_THAT(JournalSince(start), ElementsAre("focus"));
  tray->events->Activated(TrayActivation::kContextMenu);
  EXPECT_EQ(trayMenu->shown.size(), 1u);
  start = fixture.journal.size();
  tray->events->Activated(TrayActivation::kDoubleClick);
  EXPECT_THAT(JournalSince(start), ::testing::Contains("show"));
}

TEST_F(TrayFormTest, DoubleClickOnAnOpenWindowComposesTheFaceThenShows) {
  Start(5);
  const std::size_t start = fixture.journal.size();
  tray->events->Activated(TrayActivation::kClick);
  tray->events->Activated(TrayActivation::kDoubleClick);
  // DrawMojiban re-lights the moon, then the showing composes once more.
  EXPECT_THAT(JournalSince(start),
              ElementsAre("focus", "write pixels", "show", "face layer = picture 1", "write pixels"));
}

TEST_F(TrayFormTest, TrayMenuOffersShowAsDefaultAndQuit) {
  Start(5);
  tray->events->Activated(TrayActivation::kContextMenu);
  ASSERT_EQ(trayMenu->shown.size(), 1u);
  const std::vector<MenuEntry>& entries = trayMenu->shown[0];
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].caption, "ルナクロンを表示");
  EXPECT_TRUE(entries[0].isDefault);
  EXPECT_EQ(entries[1].kind, MenuEntry::Kind::Separator);
  EXPECT_EQ(entries[2].caption, "終了");
  EXPECT_FALSE(entries[2].isDefault);
}

// Both routes run on the same fixture, so windows are counted from windowsBefore and journal
// entries from start.
TEST_F(TrayFormTest, ClosedClockWindowOpensOnDoubleClickOrShowCommand) {
  for (const bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "double click");
    Program& program = Start(5);
    const std::size_t windowsBefore = fixture.windows.size();
    program.UnloadMain();
    // A quit would only be counted once the deferred work has run, so this comes before the check
    // that the icon keeps the program alive.
    fixture.host.RunDeferred();
    EXPECT_EQ(fixture.host.quits, 0);
    EXPECT_EQ(program.MainLoaded, 0);

    const std::size_t start = fixture.journal.size();
    tray->events->Activated(TrayActivation::kClick);  // a single click does nothing
    EXPECT_TRUE(JournalSince(start).empty());

    if (fromMenu) {
      // The choice is queued before the menu opens, because the fake hands it back while it is
      // being shown.
      trayMenu->choices.push_back(frmTaskTray::kMnuShowfrmMain);
      tray->events->Activated(TrayActivation::kContextMenu);
    } else {
      tray->events->Activated(TrayActivation::kDoubleClick);
    }
    // A fresh window with the whole start-up; the tray form stays the one already loaded.
    ASSERT_EQ(fixture.windows.size(), windowsBefore + 1);
    EXPECT_TRUE(fixture.Window().visible);
    EXPECT_TRUE(fixture.Window().round);
    EXPECT_EQ(program.MainLoaded, 1);
    EXPECT_NE(program.LoadedMenu(), nullptr);
    const Journal after = JournalSince(start);
    EXPECT_EQ(after.front(), "topmost");
    // Opening a closed window shows it twice, against once for a window that was already open.
    EXPECT_EQ(std::count(after.begin(), after.end(), "show"), 2);
    EXPECT_EQ(std::count(after.begin(), after.end(), "tray add 5"), 0);
    EXPECT_EQ(fixture.host.quits, 0);
  }
}

// The file held only the tray setting, yet the position and the other flags are written too, in
// this exact order. The forms are gone as soon as the handler returns, while the quit itself waits
// for the deferred work.
TEST_F(TrayFormTest, QuitFromTheTrayMenuWritesEverySettingAndEnds) {
  Program& program = Start(5);
  trace.clear();
  trayMenu->choices.push_back(frmTaskTray::kMnuEnd);
  tray->events->Activated(TrayActivation::kContextMenu);
  EXPECT_THAT(trace, ElementsAre("write frmMain/Top=1185", "write frmMain/Left=3345",
                                 "write frmMain/AlwaysOnTop=True", "write frmMain/NT=False",
                                 "write TaskTray/Setting=1"));
  EXPECT_EQ(fixture.journal.back(), "tray delete");
  EXPECT_FALSE(tray->timer1.running);
  EXPECT_EQ(program.LoadedMain(), nullptr);
  EXPECT_EQ(program.LoadedMenu(), nullptr);
  EXPECT_EQ(program.LoadedTaskTray(), nullptr);
  fixture.host.RunDeferred();  // the end comes once the handler is done
  EXPECT_EQ(fixture.host.quits, 1);
}

TEST_F(TrayFormTest, QuitFromTheTrayMenuWithTheClockWindowClosed) {
  Program& program = Start(5);
  program.UnloadMain();
  fixture.host.RunDeferred();
  // Cleared after the close, so that only writes made by the quit itself would show up.
  trace.clear();
  trayMenu->choices.push_back(frmTaskTray::kMnuEnd);
  tray->events->Activated(TrayActivation::kContextMenu);
  EXPECT_TRUE(trace.empty());  // the close already wrote them
  EXPECT_EQ(program.LoadedTaskTray(), nullptr);
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 1);
}

// Start has already loaded the tray form. Further loads must neither add a second icon nor start
// the timer again.
TEST_F(TrayFormTest, LoadingTwiceDoesNothing) {
  Program& program = Start(5);
  program.LoadTaskTray();
  program.LoadTaskTray();
  EXPECT_THAT(TrayEntries(), ElementsAre("tray add 5"));
  EXPECT_EQ(tray->timer1.starts.size(), 1u);
}

// The program goes on without its clock window only if the setting is on and the tray can show the
// icon. If either is missing, closing the window has to end it.
TEST_F(TrayFormTest, ClosingTheClockWindowEndsTheProgramOnlyWithAVisibleIcon) {
  struct Case {
    const char* settings;
    bool trayHost;
    bool keepsRunning;
    const char* written;
  } const cases[] = {
      {kTrayOn, true, true, "Setting=1"},
      {kTrayOn, false, false, "Setting=1"},  // no tray can show the icon: nothing would be left to reach
      {"[TaskTray]\r\nSetting=0\r\n", true, false, "Setting=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // The host is shared by the cases, so a quit from an earlier one must not be counted again.
    fixture.host.quits = 0;
    trayAvailable = c.trayHost;
    Program& program = Start(5, c.settings);
    program.UnloadMain();
    fixture.host.RunDeferred();
    EXPECT_EQ(fixture.host.quits, c.keepsRunning ? 0 : 1);
    // The setting is kept either way.
    EXPECT_NE(fixture.ReadFile("lunacron.ini").find(c.written), std::string::npos);
  }
}

TEST_F(TrayFormTest, UnloadingByTheProgramRemovesTheIcon) {
  Program& program = Start(5);
  program.UnloadTaskTray();
  EXPECT_EQ(fixture.journal.back(), "tray delete");
  // A timer left running could tick later and send a modify for an icon that has been deleted.
  EXPECT_FALSE(tray->timer1.running);
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 0);  // the clock window is still open
}

}  // namespace
}  // namespace lunacron
