/*
 * Drives the main clock window through its life with fakes for the view, clock, host and message
 * boxes, and a real settings file in the fixture's folder. Settings read at the start decide
 * place, size and face; ticks, resizes, presses and screen changes act on the shown window;
 * unloading saves and ends the program. Two records carry the evidence: the journal for what the
 * window was told to do, and the surface's strokes for what was drawn. Clearing or counting them
 * before a step separates its effects from those of the start-up.
 */
#include "window/frm_main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/form_fakes.h"
#include "window/frm_menu.h"

namespace lunacron {
namespace {

using fakes::ProgramFixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Kind = fakes::Stroke::Kind;

class FrmMainTest : public ::testing::Test {
 protected:
  ProgramFixture fixture;
  // Reads and writes of settings in the order they happened, as "read section/key" or "write
  // section/key=value".
  std::vector<std::string> trace;

  // The trace is hooked up before ShowMain, because the start-up's reads happen inside that call.
  // A settings file or user store value has to be in place before this is called.
  Program& Start() {
    Program& program = fixture.Make();
    program.settingsTrace = [this](const std::string& line) { trace.push_back(line); };
    program.ShowMain();
    return program;
  }
  std::vector<std::string> Journal() const { return fixture.journal; }
  bool Journaled(const std::string& entry) const {
    return std::find(fixture.journal.begin(), fixture.journal.end(), entry) != fixture.journal.end();
  }
};

TEST_F(FrmMainTest, FirstStartWithNoSettingsFile) {
  Program& program = Start();
  const fakes::FakeClockWindowView& window = fixture.Window();
  // There are 15 twips to a pixel: 3345 / 15 = 223 and 1185 / 15 = 79. Size class 0 gives the side
  // of 120.
  EXPECT_EQ(window.geometry, (PixelRect{223, 79, 120, 120}));  // 3345 and 1185 twips
  EXPECT_EQ(window.moves, 1);                                  // sized first, then moved to its place once
  EXPECT_TRUE(window.round);
  EXPECT_TRUE(window.alwaysOnTop);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(program.NowSize, 0);
  EXPECT_EQ(program.MainLoaded, 1);
  EXPECT_EQ(program.TraySetting, 0);
  EXPECT_EQ(program.LoadedTaskTray(), nullptr);
  ASSERT_NE(program.LoadedMenu(), nullptr);
  EXPECT_TRUE(program.Menu().AlwaysOnTop);
  EXPECT_TRUE(program.Menu().mnuSetMitikake);
  EXPECT_FALSE(program.Menu().mnuUseLineMojiban);
  EXPECT_FALSE(program.Menu().mnuNT);
  EXPECT_FALSE(program.Menu().mnuTaskTray);
  // Nothing is registered in the user's store, since no Version value stands there.
  EXPECT_TRUE(fixture.userStore.writes.empty());
  EXPECT_EQ(program.IniPath, fixture.Ini());
  EXPECT_EQ(program.AppFolder, fixture.FolderText());
  // The first interval is a whole minute; the ticks after it aim at the start of the next minute.
  EXPECT_EQ(window.minuteTimer.starts, std::vector<int>{60000});
}

TEST_F(FrmMainTest, StartUpReadsInOrderThenSizesShapesAndShows) {
  Start();
  // ElementsAre fixes both order and number, so one more read or two swapped ones fail. The last
  // two reads are repeats, made when the face is composed.
  EXPECT_THAT(trace, ElementsAre("read TaskTray/Setting", "read frmMain/UseLineMojiban",
                                 "read frmMain/Mitikake", "read frmMain/Top", "read frmMain/Left",
                                 "read frmMain/NowSize", "read frmMain/AlwaysOnTop", "read frmMain/NT",
                                 // the first showing composes the face
                                 "read frmMain/Mitikake", "read frmMain/UseLineMojiban"));
  // The size change during the start-up composes nothing; the showing composes once.
  EXPECT_THAT(Journal(), ElementsAre("topmost", "resize 120", "round", "show", "face layer = picture 1",
                                     "write pixels"));
}

TEST_F(FrmMainTest, ShutdownWritesInOrderAndEndsTheProgram) {
  Program& program = Start();
  const fakes::FakeClockWindowView& window = fixture.Window();
  // Drops the start-up's reads, leaving the writes of the close.
  trace.clear();
  program.UnloadMain();
  // Off the screen and still at once, though the window object goes only after the event.
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(window.minuteTimer.running);
  // The place is written back in twips, 79 * 15 = 1185 and 223 * 15 = 3345. NowSize and the two
  // face settings are not written at the close.
  EXPECT_THAT(trace, ElementsAre("write frmMain/Top=1185", "write frmMain/Left=3345",
                                 "write frmMain/AlwaysOnTop=True", "write frmMain/NT=False",
                                 "write TaskTray/Setting=0"));
  EXPECT_EQ(program.MainLoaded, 0);
  EXPECT_EQ(program.LoadedMain(), nullptr);
  EXPECT_EQ(program.LoadedMenu(), nullptr);
  // Runs what the unloading left for after the event; the quit is counted after that.
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.host.quits, 1);
  EXPECT_EQ(fixture.ReadFile("lunacron.ini"), fakes::kFirstCloseSettings);
}

TEST_F(FrmMainTest, SavedPlaceAndSettingsComeBack) {
  fixture.WriteFile("lunacron.ini",
                    "[frmMain]\r\nTop=1500\r\nLeft=-300\r\nNowSize=1\r\nAlwaysOnTop=0\r\nNT=true\r\n"
                    "UseLineMojiban=true\r\nMitikake=yes\r\n");
  Program& program = Start();
  // 1500 / 15 = 100 and -300 / 15 = -20, and size class 1 has a side of 240. With 20 of 240 pixels
  // beyond the left edge, more than half is on the screen, so the place stays.
  EXPECT_EQ(fixture.Window().geometry, (PixelRect{-20, 100, 240, 240}));
  // Two ways of reading a flag meet in this file. AlwaysOnTop=0 and NT=true go by number or by
  // word in any case, while the two face settings are compared as exact text.
  EXPECT_FALSE(fixture.Window().alwaysOnTop);
  EXPECT_FALSE(program.Menu().AlwaysOnTop);
  EXPECT_TRUE(program.Menu().mnuNT);
  EXPECT_FALSE(program.Menu().mnuUseLineMojiban);  // only "True" exactly ticks it
  EXPECT_FALSE(program.Menu().mnuSetMitikake);
}

// At the start-up a window less than half on the screen (1024 x 768 pixels, 15 twips each) comes
// fully onto it, past any of the four edges; the place it got is the one saved at the close.
TEST_F(FrmMainTest, OffScreenRepair) {
  struct Case {
    const char* left;
    const char* top;
    PixelRect expected;
  };
  // The first row lies at -900 / 15 = -60, exactly half of 120, which is not yet less than half.
  // The second comes to about -120 and is off the screen, so it moves to 0. In the last, 2000
  // pixels go back to 1024 - 120 = 904 and 768 - 120 = 648.
  const Case cases[] = {
      {"-900", "90", {-60, 6, 120, 120}},  // half beyond the left edge: left alone
      {"-1801", "90", {0, 6, 120, 120}},
      {"90", "-1815", {6, 0, 120, 120}},
      {"30000", "30000", {904, 648, 120, 120}},
  };
  for (const Case& c : cases) {
    // Each row gets its own fixture, so neither the settings file nor the window carries over from
    // the row before.
    ProgramFixture each;
    each.WriteFile("lunacron.ini", std::string("[frmMain]\r\nLeft=") + c.left + "\r\nTop=" + c.top + "\r\n");
    Program& program = each.Make();
    program.ShowMain();
    EXPECT_EQ(each.Window().geometry, c.expected) << c.left << " " << c.top;
    program.UnloadMain();
    // The repaired place is saved, not the one read: 904 pixels become Left=13560. In the
    // untouched first row it is -900 again.
    const std::string saved = "Left=" + std::to_string(c.expected.left * 15) + "\r\n";
    EXPECT_NE(each.ReadFile("lunacron.ini").find(saved), std::string::npos) << saved;
  }
}

TEST_F(FrmMainTest, AScreenThatGoesOrShrinksBringsTheWindowBack) {
  Start();
  fakes::FakeClockWindowView& window = fixture.Window();
  window.screens = {{0, 0, 1024, 768}, {1024, 0, 800, 600}};
  window.geometry.left = 1500;  // dragged onto the second screen
  window.events->ScreensChanged();
  // 1500 lies within the second screen, which spans 1024 to 1824, so the event changes nothing.
  EXPECT_EQ(window.geometry, (PixelRect{1500, 79, 120, 120}));
  window.screens = {{0, 0, 1024, 768}};  // unplugged
  window.events->ScreensChanged();
  // With that screen gone the window is moved just as far as needed: left becomes 1024 - 120 =
  // 904, and top stays at 79.
  EXPECT_EQ(window.geometry, (PixelRect{904, 79, 120, 120}));
}

// A signal or the session's end handled while the start-up's picture-size box is open: the window
// is released only once the start-up is done, composes nothing more, and the program ends saved.
TEST_F(FrmMainTest, QuitWhileTheStartUpBoxIsOpen) {
  // A picture of 1 x 1 is refused at size class 0, which wants 120 x 120, and the refusal opens
  // the box.
  fixture.AddPicture("useimage1.bmp", 1, 1);
  Program& program = fixture.Make();
  // Has to be arranged before the start-up, since the box opens and closes within ShowMain.
  fixture.QuitWhileABoxIsOpen();
  // The whole start-up runs as one delivered event, with the quit arriving in the middle of it.
  // The deferred calls run next, before the results are looked at.
  program.Deliver([&] { program.ShowMain(); });
  fixture.host.RunDeferred();
  EXPECT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_TRUE(program.Ended());
  EXPECT_FALSE(program.AnyFormLoaded());
  EXPECT_EQ(fixture.host.quits, 1);
  EXPECT_EQ(fixture.ReadFile("lunacron.ini"), fakes::kFirstCloseSettings);
}

TEST_F(FrmMainTest, UnreadableNumbersGiveTheDefaults) {
  // Each value fails in its own way: "high", "maybe" and "x" cannot be read, and 7 is a number but
  // no size class. Left=100.5 is readable, so it is rounded and does not fall back to 3345.
  fixture.WriteFile("lunacron.ini",
                    "[frmMain]\nTop=high\nLeft=100.5\nNowSize=7\nAlwaysOnTop=maybe\n[TaskTray]\nSetting=x\n");
  Program& program = Start();
  // 100.5 twips round to 100 (halves to even), which is 6.67 pixels, shown at 7.
  EXPECT_EQ(fixture.Window().geometry, (PixelRect{7, 79, 120, 120}));
  EXPECT_EQ(program.NowSize, 0);
  EXPECT_TRUE(fixture.Window().alwaysOnTop);
  EXPECT_EQ(program.TraySetting, 0);
}

TEST_F(FrmMainTest, LauncherRegistrationOnEveryLoadWhenItsVersionIsSet) {
  // The presence of this value is what turns the registration on.
  fixture.userStore.values["Telvo|Utility\\TORVASH|Version"] = "3.1";
  Program& program = Start();
  EXPECT_THAT(fixture.userStore.writes, ElementsAre("Telvo|Utility\\TORVASH|Tuika 1=ルナクロン",
                                                    "Telvo|Utility\\TORVASH|TuikaName 1=Lunacron"));
  // Closing and showing again within one event loads the window a second time without ending the
  // program. The second load writes its two values again, which makes four.
  program.Deliver([&] {
    fixture.Window().events->CloseRequested();
    program.ShowMain();  // loaded anew in the same event, as the size command does
  });
  EXPECT_EQ(fixture.userStore.writes.size(), 4u);
}

TEST_F(FrmMainTest, PressesMoveTheWindowOrOpenTheMenu) {
  Start();
  frmMain& form = fixture.program->Main();
  form.MouseDown(MouseButton::kLeft);
  form.MouseDown(MouseButton::kMiddle);
  EXPECT_EQ(std::count(fixture.journal.begin(), fixture.journal.end(), "system move"), 2);
  form.MouseDown(MouseButton::kRight);
  // Still 2, so the right press opened the menu without also starting a move.
  EXPECT_EQ(std::count(fixture.journal.begin(), fixture.journal.end(), "system move"), 2);
  ASSERT_FALSE(fixture.menus.empty());
  EXPECT_EQ(fixture.menus.back()->shown.size(), 1u);
}

TEST_F(FrmMainTest, MinuteTickRearmsThenDrawsTheHands) {
  Start();
  fakes::FakeClockWindowView& window = fixture.Window();
  // Without this the strokes of the start-up would come first, and the index and the count below
  // would be wrong.
  window.surface.strokes.clear();
  fixture.clock.now = MakeInstant({2000, 1, 10, 6, 0, 30});
  fixture.clock.reads = 0;
  fixture.program->Main().Timer1Tick();
  EXPECT_EQ(fixture.clock.reads, 1);  // the timer, the hands and the hour from one instant
  // From 6:00:30 it is 30000 ms to the next minute, and 10 ms more are added, so the tick falls
  // just after the minute has changed.
  EXPECT_EQ(window.minuteTimer.starts.back(), 30010);
  EXPECT_TRUE(window.minuteTimer.running);
  EXPECT_EQ(window.surface.strokes.at(1).kind, Kind::Clear);
  // The hands take eight lines; other tests here count the same eight to find them.
  EXPECT_EQ(window.surface.Of(Kind::Line).size(), 8u);
  EXPECT_EQ(fixture.program->Main().LastHour(), 6);
}

// The face is composed anew at the first tick after midnight, and only when the tick before saw hour 23.
TEST_F(FrmMainTest, MidnightRecomposition) {
  struct Case {
    const char* name;
    std::vector<LocalDateTime> ticks;
    int compositions;
  };
  // The hours seen by the ticks decide. 23, 23, 0 gives one composition and 0, 23, 0 gives one
  // too. 0, 0 and 22, 7 give none, because no tick in hour 23 comes just before the one in hour 0.
  const std::vector<Case> cases = {
      {"ticks through midnight",
       {{2000, 1, 9, 23, 58, 0}, {2000, 1, 9, 23, 59, 0}, {2000, 1, 10, 0, 0, 0}},
       1},
      {"started 23:59:30, first tick 00:00:30", {{2000, 1, 10, 0, 0, 30}, {2000, 1, 10, 0, 1, 0}}, 0},
      {"asleep from 22:50 to 07:00", {{2000, 1, 9, 22, 50, 0}, {2000, 1, 10, 7, 0, 0}}, 0},
      {"the next midnight is caught",
       {{2000, 1, 10, 0, 0, 30}, {2000, 1, 10, 23, 59, 0}, {2000, 1, 11, 0, 0, 0}},
       1},
  };
  for (const Case& c : cases) {
    ProgramFixture each;
    each.Make().ShowMain();
    // The start-up has already composed once, so what counts is the difference from here.
    const auto before = std::count(each.journal.begin(), each.journal.end(), "write pixels");
    for (const LocalDateTime& t : c.ticks) {
      // The clock is set before the tick, which takes its hour from it.
      each.clock.now = MakeInstant(t);
      each.program->Main().Timer1Tick();
    }
    EXPECT_EQ(std::count(each.journal.begin(), each.journal.end(), "write pixels") - before, c.compositions)
        << c.name;
  }
}

TEST_F(FrmMainTest, ResizeComposesNothingWhileSizingOrMinimized) {
  Start();
  fixture.journal.clear();
  // A minimized window gets its Resize call but must leave no trace in the journal. The same call
  // after it is restored composes the face, which shows that being minimized was what held it
  // back.
  fixture.Window().minimized = true;
  fixture.program->Main().Resize();
  EXPECT_TRUE(fixture.journal.empty());
  fixture.Window().minimized = false;
  fixture.program->Main().Resize();
  EXPECT_THAT(Journal(), ElementsAre("face layer = picture 1", "write pixels"));
}

TEST_F(FrmMainTest, UnlitFaceAndDialMarks) {
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nMitikake=False\r\nUseLineMojiban=True\r\n");
  Start();
  // Mitikake=False skips the lighting of the moon, so no pixels are computed and the picture is
  // used as it is.
  EXPECT_THAT(Journal(), Not(Contains("write pixels")));
  const auto& strokes = fixture.Window().surface.strokes;
  // The picture is shown with the hands over it, then the marks go into the face layer.
  ASSERT_FALSE(strokes.empty());
  EXPECT_EQ(strokes.front().kind, Kind::Repaint);
  // The dial marks come to 120 dots, drawn once.
  EXPECT_EQ(fixture.Window().surface.Of(Kind::Dot).size(), 120u);
}

TEST_F(FrmMainTest, DialMarksFollowTheLitMoon) {
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nUseLineMojiban=yes\r\n");  // only "False" skips them
  Start();
  const auto& strokes = fixture.Window().surface.strokes;
  const auto repaint =
      std::find_if(strokes.begin(), strokes.end(), [](auto& s) { return s.kind == Kind::Repaint; });
  const auto dot = std::find_if(strokes.begin(), strokes.end(), [](auto& s) { return s.kind == Kind::Dot; });
  // Needed before the comparison: a missing dot would count as the end of the list, behind the
  // repaint, and the test would pass. A missing repaint needs no such check, because the end does
  // not lie before the dot.
  ASSERT_NE(dot, strokes.end());
  EXPECT_LT(repaint - strokes.begin(), dot - strokes.begin());
}

// However it is composed, the window paints the face once, and the hands come last.
TEST_F(FrmMainTest, OneCompositionOnePaint) {
  const struct {
    const char* settings;
    std::size_t marks;
  } cases[] = {
      {"", 0},
      {"NT=True\r\n", 0},
      {"UseLineMojiban=True\r\n", 120},
      {"NT=True\r\nUseLineMojiban=True\r\n", 120},
      {"Mitikake=False\r\nUseLineMojiban=True\r\n", 120},
  };
  for (const auto& c : cases) {
    ProgramFixture each;
    each.WriteFile("lunacron.ini", std::string("[frmMain]\r\n") + c.settings);
    each.Make().ShowMain();
    const auto& strokes = each.Window().surface.strokes;
    // Composing asks for a paint but does not do it; the paint comes when the event is over, here
    // through Paint().
    EXPECT_TRUE(each.Window().surface.Of(Kind::Paint).empty())
        << c.settings << ": painted before the event ended";
    each.Paint();
    // The second call finds nothing left to paint, so the count stays at one.
    each.Paint();
    ASSERT_EQ(each.Window().surface.Of(Kind::Paint).size(), 1u) << c.settings;
    EXPECT_EQ(each.Window().surface.Of(Kind::Dot).size(), c.marks) << c.settings;
    const auto paint =
        std::find_if(strokes.begin(), strokes.end(), [](const auto& s) { return s.kind == Kind::Paint; });
    // Counts from the paint onwards, since lines drawn before it are covered by the face.
    EXPECT_EQ(std::count_if(paint, strokes.end(), [](const auto& s) { return s.kind == Kind::Line; }), 8)
        << c.settings << ": the hands are drawn by the paint, over the whole face";
    // The marks belong to the face layer and must be in it before the paint; drawn later they
    // would lie over the hands.
    EXPECT_EQ(std::find_if(paint, strokes.end(), [](const auto& s) { return s.kind == Kind::Dot; }),
              strokes.end())
        << c.settings;
  }
}

TEST_F(FrmMainTest, MidnightTickPaintsOnceForTheHandsAndTheNewFace) {
  Start();
  // Paints the face of the start-up, which makes the first of the paints counted below.
  fixture.Paint();
  const fakes::FakeFaceSurface& canvas = fixture.Window().surface;
  fixture.clock.now = MakeInstant({2000, 1, 10, 23, 59, 0});
  // Besides drawing the hands, this tick sees hour 23. Without it the tick at midnight would not
  // compose a new face.
  fixture.program->Main().Timer1Tick();
  fixture.Paint();
  EXPECT_EQ(canvas.Of(Kind::Paint).size(), 1u);  // the hands drawn by the tick need no paint
  fixture.clock.now = MakeInstant({2000, 1, 11, 0, 0, 0});
  fixture.program->Main().Timer1Tick();
  fixture.Paint();
  // The midnight tick both draws the hands and composes the face, yet adds one paint, not two.
  EXPECT_EQ(canvas.Of(Kind::Paint).size(), 2u);
}

// One row of the picture search: the files that lie in the program folder and what the journal
// then says about them. The size comes from the row and not from the file's bytes.
struct PictureCase {
  const char* name;
  int nowSize;
  std::vector<std::pair<std::string, std::pair<int, int>>> files;  // name, decoded size (0: unreadable)
  std::vector<std::string> expected;                               // journal entries about pictures
};

class UserPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(UserPictureTest, FirstExistingNameDecides) {
  const PictureCase& c = GetParam();
  ProgramFixture fixture;
  fixture.WriteFile("lunacron.ini", "[frmMain]\r\nNowSize=" + std::to_string(c.nowSize) + "\r\n");
  // The content is no real picture; the file has to exist so that the search finds its name.
  for (const auto& [name, size] : c.files) fixture.WriteFile(name, "picture");
  // The sizes go into the fake view before the window uses it, because the pictures are loaded
  // during the start-up.
  fixture.prepareWindow = [&](fakes::FakeClockWindowView& view) {
    for (const auto& [name, size] : c.files)
      view.facePictures.pictureFiles[fixture.FolderText() + name] = size;
  };
  fixture.Make().ShowMain();
  std::vector<std::string> pictures;
  for (const std::string& entry : fixture.journal) {
    // Keeps the entries that begin with one of these words, so that sizing, showing and pixel
    // writing do not have to appear in the rows.
    if (entry.rfind("load ", 0) == 0 || entry.rfind("accept ", 0) == 0 || entry.rfind("message ", 0) == 0 ||
        entry.rfind("face layer", 0) == 0) {
      pictures.push_back(entry);
    }
  }
  EXPECT_EQ(pictures, c.expected);
}

const std::string kSize120 = "message useimage1 の大きさは 120 ドット（ピクセル）四方にしてください。";

// A folder (or a FIFO, a device) by the first name exists, so it is the one tried, and refused.
TEST(UserPicture, WhatExistsByTheFirstNameIsTriedEvenWhenNoFile) {
  ProgramFixture fixture;
  std::filesystem::create_directory(fixture.folder / "useimage1.bmp");
  fixture.WriteFile("useimage1.jpg", "picture");
  fixture.prepareWindow = [&](fakes::FakeClockWindowView& view) {
    // This picture has the right size and would be accepted if it were tried. That it is not
    // loaded shows that the search ended at the first name.
    view.facePictures.pictureFiles[fixture.FolderText() + "useimage1.jpg"] = {120, 120};
  };
  fixture.Make().ShowMain();
  EXPECT_THAT(fixture.journal, Contains(kSize120));
  EXPECT_THAT(fixture.journal, Not(Contains("load useimage1.jpg")));
}

// The built-in picture is set first in each row, so a refused file leaves it in place after the
// message, and an accepted one sets the face layer again. Names are looked for as bmp, jpg, gif.
// The number in the name is the size class plus one: class -1 looks for useimage0 with a side of
// 60, and class 1 for useimage2 with 240.
INSTANTIATE_TEST_SUITE_P(
    Rules, UserPictureTest,
    ::testing::Values(
        PictureCase{"none", 0, {}, {"face layer = picture 1"}},
        PictureCase{"bmp of the right size",
                    0,
                    {{"useimage1.bmp", {120, 120}}},
                    {"face layer = picture 1", "load useimage1.bmp", "accept 1", "face layer = picture 1"}},
        PictureCase{"bmp before jpg, even when refused",
                    0,
                    {{"useimage1.bmp", {100, 100}}, {"useimage1.jpg", {120, 120}}},
                    {"face layer = picture 1", "load useimage1.bmp", kSize120}},
        PictureCase{"jpg before gif",
                    0,
                    {{"useimage1.gif", {120, 120}}, {"useimage1.jpg", {120, 120}}},
                    {"face layer = picture 1", "load useimage1.jpg", "accept 1", "face layer = picture 1"}},
        PictureCase{"gif 120 x 100",
                    0,
                    {{"useimage1.gif", {120, 100}}},
                    {"face layer = picture 1", "load useimage1.gif", kSize120}},
        PictureCase{"unreadable",
                    0,
                    {{"useimage1.gif", {0, 0}}},
                    {"face layer = picture 1", "load useimage1.gif", kSize120}},
        PictureCase{"other size classes are not looked at",
                    0,
                    {{"useimage0.bmp", {60, 60}}},
                    {"face layer = picture 1"}},
        PictureCase{"useimage0 against 60",
                    -1,
                    {{"useimage0.bmp", {120, 120}}},
                    {"face layer = picture 0", "load useimage0.bmp",
                     "message useimage0 の大きさは 60 ドット（ピクセル）四方にしてください。"}},
        PictureCase{"useimage2 against 240",
                    1,
                    {{"useimage2.jpg", {240, 240}}},
                    {"face layer = picture 2", "load useimage2.jpg", "accept 2", "face layer = picture 2"}}),
    [](const ::testing::TestParamInfo<PictureCase>& param) {
      // GoogleTest allows letters, digits and underscores in these names, so "gif 120 x 100"
      // becomes "gif_120_x_100". Row names must still differ after the replacement.
      std::string name = param.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace lunacron
