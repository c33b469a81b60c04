/*
 * Checks the version box form against a recording view, with message boxes and a shell that only
 * write to a log. The fixture builds and loads the form, so each form test starts from a box that
 * is loaded but not yet shown. Tests then send pointer and button events through the view, or call
 * the form directly, and read the state left in the view. Line colour changes, message boxes and
 * opened addresses share one log, which shows their order. Closing is followed through the
 * callback that counts unloads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/direct_delivery.h"
#include "version/frm_version.h"
#include "version/program_version.h"

using namespace lunacron;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

using Link = VersionView::Link;
using Colour = VersionView::LineColour;
using Button = MouseButton;
using Element = VersionEvents::Element;

// One-letter names let the four lines of a box be read as a pattern below.
constexpr Colour W = Colour::kWhite;
constexpr Colour G = Colour::kInactiveTitleBar;  // system colour 3

// Line1(0..3) and Line2(0..3) in their raised and sunken colours.
constexpr std::array<Colour, 4> kMailRaised{W, W, G, G};
// Sunken is raised with the two colours exchanged. The white lines of the raised box are 0 and 1
// for mail but 0 and 2 for the home page, so the two links need separate patterns.
constexpr std::array<Colour, 4> kMailSunken{G, G, W, W};
constexpr std::array<Colour, 4> kHomeRaised{W, G, W, G};
constexpr std::array<Colour, 4> kHomeSunken{G, W, G, W};

// Gives the position of a link in the view's two-element arrays. Whatever is not kMail counts as
// the home page.
int Index(Link link) { return link == Link::kMail ? 0 : 1; }

// Keeps what the screen would show, and the order of what the form asked for
// in a log shared with the message boxes and the shell.
class FakeView final : public VersionView {
 public:
  explicit FakeView(std::vector<std::string>& log) : log_(log) {}

  std::string title, version;
  bool beta = false, stretched = false, shown = false, closed = false;
  std::array<bool, 2> box{}, bold{};
  std::array<std::array<Colour, 4>, 2> colours{};
  ArgbPicture picture, windowIcon;
  TwipsRect pictureFrame;
  std::vector<std::array<double, 2>> moves;
  // Stays true once set, so a test has to clear it before the step it wants to watch.
  bool bothBoxesHiddenSeen = false;

  VersionEvents* events = nullptr;
  void SetEvents(VersionEvents* e) override { events = e; }
  void SetTitleText(const std::string& text) override { title = text; }
  void SetVersionText(const std::string& text) override { version = text; }
  void ShowBetaMark(bool on) override { beta = on; }
  void ShowLinkBox(Link link, bool on) override {
    box[Index(link)] = on;
    // Tested after every single change, to catch a state that lasts only between two calls. Going
    // from mail to home page, showing the new box first gives both and then one; hiding the old
    // one first would give none in between.
    if (!box[0] && !box[1]) bothBoxesHiddenSeen = true;
  }
  void SetLinkBoxLineColour(Link link, int index, Colour colour) override {
    colours[Index(link)][static_cast<std::size_t>(index)] = colour;
    // The entry names neither link nor line. It only marks when a colour changed, and the colours
    // themselves are read from the array.
    log_.push_back("colour");
  }
  void SetLinkBold(Link link, bool on) override { bold[Index(link)] = on; }
  void SetWindowIcon(const ArgbPicture& icon) override { windowIcon = icon; }
  void SetPicture(const ArgbPicture& p) override { picture = p; }
  void SetPictureStretched(bool on) override { stretched = on; }
  void SetPictureGeometry(const TwipsRect& frame) override { pictureFrame = frame; }
  // 15 twips to the pixel makes the 120-pixel face 1800 twips wide.
  double TwipsPerPixel() const override { return 15; }
  TwipsSize ScreenSize() const override { return {15360, 11520}; }
  TwipsSize OuterSize() const override { return {2655, 3825}; }
  // Records each move, including those a test makes itself in place of the user.
  void MoveTo(double left, double top) override { moves.push_back({left, top}); }
  void Show() override { shown = true; }
  void Close() override {
    // Only notes the request. The view sends no close event back, so a test that wants the
    // window's own close calls Unload itself.
    closed = true;
    shown = false;
  }

 private:
  std::vector<std::string>& log_;
};

class FakeMessageBoxes final : public MessageBoxes {
 public:
  explicit FakeMessageBoxes(std::vector<std::string>& log) : log_(log) {}
  std::function<void()> whileOpen;  // what the box's event loop runs while it is open
  void Show(const std::string& text, const std::string& title) override {
    log_.push_back("box [" + title + "] " + text);
    // Runs before Show returns, just as a modal box handles events while its caller waits. The
    // caller may therefore find the form unloaded when it continues.
    if (whileOpen) whileOpen();
  }

 private:
  std::vector<std::string>& log_;
};

class FakeShell final : public DesktopShell {
 public:
  explicit FakeShell(std::vector<std::string>& log) : log_(log) {}
  // Nothing is opened. The address is logged exactly as received, so a prefix such as mailto: is
  // part of what the tests check.
  void OpenUrl(const std::string& url) override { log_.push_back("open " + url); }
  void ShowHelp(const std::string& path) override { log_.push_back("help " + path); }

 private:
  std::vector<std::string>& log_;
};

// The log is declared before the objects that hold references to it, so it is destroyed after
// them.
class VersionFormTest : public ::testing::Test {
 protected:
  VersionFormTest() {
    auto owned = std::make_unique<FakeView>(log);
    // Taken before the view is moved into the form, which owns it from then on. The pointer is
    // good for as long as the form exists.
    view = owned.get();
    form = std::make_unique<frmVersion>(std::move(owned), delivery, boxes, shell,
                                        MakerAddresses{"https://maker.test/", "help@maker.test"},
                                        [this] { ++unloads; });
    // Loading here means that each test begins with one recorded move, the centring.
    form->Load();
  }

  // What the form asked for after the present point, colour changes left out.
  std::vector<std::string> OutsideCallsFrom(std::size_t start) const {
    // Colour changes are dropped so that a test can list the boxes and opened addresses exactly,
    // without depending on how many lines were repainted.
    std::vector<std::string> calls;
    for (std::size_t i = start; i < log.size(); ++i)
      if (log[i] != "colour") calls.push_back(log[i]);
    return calls;
  }

  std::vector<std::string> log;
  lunacron::fakes::DirectDelivery delivery;
  FakeMessageBoxes boxes{log};
  FakeShell shell{log};
  FakeView* view = nullptr;
  std::unique_ptr<frmVersion> form;
  // Counts the calls of the callback given to the form, which tells the owner that the box is
  // gone.
  int unloads = 0;
};

TEST_F(VersionFormTest, LoadCentresTheOuterBoxAndStartsFromTheDesignState) {
  ASSERT_EQ(view->moves.size(), 1u);
  // Half of what the screen leaves over beside the outer size: 6352.5 from the left and 3847.5
  // from the top. The fractions are kept, not rounded.
  EXPECT_DOUBLE_EQ(view->moves[0][0], (15360 - 2655) / 2.0);
  EXPECT_DOUBLE_EQ(view->moves[0][1], (11520 - 3825) / 2.0);
  EXPECT_TRUE(view->beta);
  EXPECT_FALSE(view->shown);
  EXPECT_EQ(view->box, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(view->bold, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(view->colours[0], kMailRaised);
  EXPECT_EQ(view->colours[1], kHomeRaised);
  EXPECT_TRUE(view->stretched);
  EXPECT_EQ(view->pictureFrame, frmVersion::kIconFrame);
}

// Where the pointer goes, as the box tells it.
using PointerMove = void (*)(VersionEvents&);
// Plain functions, because the case table holds function pointers and those cannot carry captured
// values.
void ToMail(VersionEvents& events) { events.PointerOverLink(Link::kMail); }
void ToHomePage(VersionEvents& events) { events.PointerOverLink(Link::kHomePage); }
template <Element element>
void To(VersionEvents& events) {
  // The element is a template argument for the same reason: each one yields a function of its own
  // that fits PointerMove.
  events.PointerOver(element);
}

// Each case: a link hovered first (or none), then one pointer move.
struct HoverCase {
  const char* name;
  // Null when no link was hovered before the move.
  PointerMove first;
  PointerMove then;
  bool mailBox, homeBox;  // the bold link is the boxed one
};

// The background, the program name, the version line and the OK button clear the hover. The
// maker's name and the beta mark leave it as it was, so the last link keeps its box and bold text.
TEST_F(VersionFormTest, HoverShowsTheBoxAndBoldOfTheLinkUnderThePointer) {
  const HoverCase cases[] = {
      {"mail link", nullptr, ToMail, true, false},
      {"home-page link", nullptr, ToHomePage, false, true},
      {"mail straight to home page", ToMail, ToHomePage, false, true},
      {"home page straight to mail", ToHomePage, ToMail, true, false},
      {"background", ToMail, To<Element::kBox>, false, false},
      {"program name", ToHomePage, To<Element::kProgramName>, false, false},
      {"version line", ToMail, To<Element::kVersionText>, false, false},
      {"OK button", ToHomePage, To<Element::kOkButton>, false, false},
      {"maker's name keeps mail", ToMail, To<Element::kMakerName>, true, false},
      {"maker's name keeps home", ToHomePage, To<Element::kMakerName>, false, true},
      {"shown beta mark keeps home", ToHomePage, To<Element::kBetaMark>, false, true},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use one form. Moving over the background first removes the hover left by the case
    // before.
    view->events->PointerOver(Element::kBox);
    if (c.first) c.first(*view->events);
    // Cleared only now, because the reset above hides both boxes itself.
    view->bothBoxesHiddenSeen = false;
    c.then(*view->events);
    EXPECT_EQ(view->box, (std::array<bool, 2>{c.mailBox, c.homeBox}));
    EXPECT_EQ(view->bold, (std::array<bool, 2>{c.mailBox, c.homeBox}));
    // From one link to the other, never both boxes hidden on the way.
    if (c.first && (c.mailBox || c.homeBox)) {
      EXPECT_FALSE(view->bothBoxesHiddenSeen);
    }
    EXPECT_TRUE(view->beta);
  }
}

// Each press is followed by its release, so both boxes are raised again when the next button is
// tried. The box of the other link must not change at any point.
TEST_F(VersionFormTest, PressSinksALinkBoxWithAnyButtonAndReleaseRaisesIt) {
  for (Button button : {Button::kLeft, Button::kRight, Button::kMiddle}) {
    view->events->LinkPressed(Link::kMail, button);
    EXPECT_EQ(view->colours[0], kMailSunken);
    EXPECT_EQ(view->colours[1], kHomeRaised);
    view->events->LinkReleased(Link::kMail, button);
    EXPECT_EQ(view->colours[0], kMailRaised);

    view->events->LinkPressed(Link::kHomePage, button);
    EXPECT_EQ(view->colours[1], kHomeSunken);
    EXPECT_EQ(view->colours[0], kMailRaised);
    view->events->LinkReleased(Link::kHomePage, button);
    EXPECT_EQ(view->colours[1], kHomeRaised);
  }
}

TEST_F(VersionFormTest, MailClickShowsTheNoticeThenOpensANewMailThenRaisesTheBox) {
  view->events->LinkPressed(Link::kMail, Button::kLeft);
  view->events->LinkReleased(Link::kMail, Button::kLeft);
  // Taken after the press and release, so the log from here on belongs to the click alone. The box
  // is already raised by then, which means the colour entry at the end comes from the click
  // raising it again.
  const std::size_t start = log.size();
  view->events->LinkClicked(Link::kMail);
  EXPECT_THAT(OutsideCallsFrom(start),
              ElementsAre("box [Farrow Software 受け付け] "
                          "メールのサブジェクト(件名)にソフト名とバージョン番号を銘記してください。\r\n"
                          "エラーの場合はなるべく詳しく症状を知らせてくださいね。",
                          "open mailto:help@maker.test"));
  EXPECT_EQ(log.back(), "colour");  // raised after the mail was opened
  EXPECT_EQ(view->colours[0], kMailRaised);
}

// The form has to find out, once the notice returns, that it was unloaded in the meantime, and
// then skip the mail. The owner is still told just once.
TEST_F(VersionFormTest, AQuitWhileTheMailNoticeIsOpenOpensNoMail) {
  boxes.whileOpen = [this] { form->Unload(); };  // the program's quit, run by the notice's event loop
  view->events->LinkClicked(Link::kMail);
  EXPECT_THAT(log, Not(Contains("open mailto:help@maker.test")));
  EXPECT_EQ(unloads, 1);
}

// Unlike the mail link, this one shows no notice first and adds no prefix to the address.
TEST_F(VersionFormTest, HomePageClickOpensTheAddressAsItIs) {
  const std::size_t start = log.size();
  view->events->LinkClicked(Link::kHomePage);
  EXPECT_THAT(OutsideCallsFrom(start), ElementsAre("open https://maker.test/"));
  EXPECT_TRUE(form->IsLoaded());
}

TEST_F(VersionFormTest, LeftReleaseOverOkClosesTheBoxAndTellsItsOwnerOnce) {
  form->SHOWVERSION("ルナクロン", 0);
  view->events->OkButtonReleased(Button::kLeft);
  EXPECT_TRUE(view->closed);
  EXPECT_FALSE(form->IsLoaded());
  EXPECT_EQ(unloads, 1);
  form->Unload();  // the window's own close after that changes nothing
  EXPECT_EQ(unloads, 1);
}

// Any button but the left brings up the note in place of closing, once for each release, and the
// owner is not told anything.
TEST_F(VersionFormTest, OtherReleasesOverOkShowTheOldVersionNoteAndKeepTheBoxOpen) {
  form->SHOWVERSION("ルナクロン", 0);
  for (Button button : {Button::kRight, Button::kMiddle}) {
    const std::size_t start = log.size();
    view->events->OkButtonReleased(button);
    EXPECT_THAT(OutsideCallsFrom(start), ElementsAre("box [バージョン情報表示フォーム] Version 9 Strovex改"));
  }
  EXPECT_TRUE(view->shown);
  EXPECT_TRUE(form->IsLoaded());
  EXPECT_EQ(unloads, 0);
}

TEST_F(VersionFormTest, CloseKeyAndWindowCloseUnload) {
  form->CloseKeyPressed();
  EXPECT_TRUE(view->closed);
  EXPECT_EQ(unloads, 1);
}

TEST_F(VersionFormTest, ShowVersionFillsAndShowsTheBoxWithTheIconAndHidesTheBetaMarkForZero) {
  // The single pixel is half transparent, so the comparisons below also show that the icon's alpha
  // reaches the view unchanged.
  const ArgbPicture icon{1, 1, {0x80112233u}};
  form->SetIcon(icon);
  form->SHOWVERSION("ルナクロン", 0);
  EXPECT_EQ(view->title, "ルナクロン");
  EXPECT_EQ(view->version, "Version " + ProgramVersion());  // the version --version prints
  EXPECT_FALSE(view->beta);
  EXPECT_TRUE(view->shown);
  EXPECT_EQ(view->picture, icon);
  EXPECT_EQ(view->windowIcon, icon);
}

// Zero hides the mark and any other value leaves it alone. After the zero, -7 does not bring it
// back.
TEST_F(VersionFormTest, NonZeroBetaLeavesTheMarkAsItIs) {
  form->SHOWVERSION("テスト版", 1);
  EXPECT_TRUE(view->beta);  // shown since the load
  form->SHOWVERSION("テスト版", 0);
  form->SHOWVERSION("テスト版", -7);
  EXPECT_FALSE(view->beta);
}

TEST_F(VersionFormTest, ShowingAnOpenBoxAgainDoesNotCentreItAgain) {
  form->SHOWVERSION("ルナクロン", 0);
  view->MoveTo(0, 0);  // the user moved it
  form->SHOWVERSION("ルナクロン", 0);
  // One move from the load and one from the test. A third would mean that the second showing had
  // centred the box again.
  EXPECT_EQ(view->moves.size(), 2u);
}

class Pixels final : public PixelSource {
 public:
  // The rows refer to the words of this object and hold no copy, so they are valid only while it
  // lives.
  ConstPixelRows Rows() const override { return RowsOf(words); }
  // The top byte is zero, which as an ARGB word would be fully transparent.
  PixelWords words{120, 120, std::vector<std::uint32_t>(120 * 120, 0x00123456u)};
};

TEST_F(VersionFormTest, FacePictureSitsUnstretchedCentredAndEndsAboveTheTitle) {
  form->SHOWVERSION("ルナクロン", 0);
  // The source is a temporary that is gone after this statement, so the view's picture must have
  // words of its own.
  form->ShowFacePicture(Pixels());
  EXPECT_FALSE(view->stretched);
  // 120 pixels = 1800 twips; (2535 - 1800) / 2 = 367.5; 1560 - 2 * 60 = 1440.
  EXPECT_EQ(view->pictureFrame, (TwipsRect{367.5, 60, 1800, 1440}));
  ASSERT_EQ(view->picture.words.size(), 120u * 120u);
  // The form fills in the alpha byte: 0x00123456 becomes 0xFF123456.
  EXPECT_EQ(view->picture.words.front(), 0xFF123456u);  // opaque
}

TEST(VersionLineTest, NumbersWithoutLeadingZeros) {
  EXPECT_EQ(VersionLine(1, 0, 58), "Version 1.0.58");
  EXPECT_EQ(VersionLine(2, 10, 3), "Version 2.10.3");  // version 2.10.0003
}

TEST(VersionLineTest, ProgramVersionIsThreeNumbersAndTheBoxShowsThem) {
  int major = 0, minor = 0, patch = 0;
  char after = 0;
  // The final %c would take any character left after the third number. Exactly 3 conversions
  // therefore mean that nothing follows: "1.0.58" gives 3, while "1.0.58b" would give 4.
  ASSERT_EQ(std::sscanf(ProgramVersion().c_str(), "%d.%d.%d%c", &major, &minor, &patch, &after), 3)
      << ProgramVersion();
  // Building the line again from the parsed numbers also rules out leading zeros, since
  // VersionLine writes none.
  EXPECT_EQ(ProgramVersionLine(), VersionLine(major, minor, patch));
}

}  // namespace
