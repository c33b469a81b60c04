#pragma once

#include <array>
#include <cstddef>

#include "ui/canvas.h"
#include "ui/version_view.h"

// The version box as designed, in twips from the top left corner of its client
// area: what every platform's box draws and where. The form's own places (the
// client area, the picture frame, the program name's top) are frmVersion's.
namespace lunacron::version_box {

using Colour = VersionView::LineColour;

struct TwipsLine {
  double x1, y1, x2, y2;
};

// A frame line: its path, colour and pen width in pixels.
struct FrameLine {
  TwipsLine at;
  Colour colour;
  int width;
};

// Line3(4), (0), (1), (5), (2), (3), (6), (7): each one over the earlier ones.
inline constexpr FrameLine kFrame[] = {
    {{2520, 0, 2520, 3300}, Colour::kTitleBarText, 1},
    {{2520, 3300, 0, 3300}, Colour::kTitleBarText, 1},
    {{2520, 3300, 0, 3300}, Colour::kInactiveTitleBar, 2},
    {{2520, 0, 2520, 3300}, Colour::kInactiveTitleBar, 2},
    {{0, 0, 2520, 0}, Colour::kInactiveTitleBar, 2},
    {{0, 3300, 0, 0}, Colour::kInactiveTitleBar, 2},
    {{0, 0, 2520, 0}, Colour::kTitleBarText, 3},
    {{0, 3300, 0, 0}, Colour::kTitleBarText, 3},
};

// Line1(0..3) round the mail link, Line2(0..3) round the home-page link; one pixel wide.
inline constexpr TwipsLine kLinkBoxLines[2][4] = {
    {{120, 2280, 2400, 2280}, {120, 2520, 120, 2280}, {120, 2520, 2400, 2520}, {2400, 2520, 2400, 2280}},
    {{120, 2520, 120, 2760}, {120, 2760, 2400, 2760}, {120, 2520, 2400, 2520}, {2400, 2520, 2400, 2760}},
};

// The colours of those lines in a new box: both links raised.
inline constexpr std::array<std::array<Colour, 4>, 2> kDesignLinkBoxColours{{
    {Colour::kWhite, Colour::kWhite, Colour::kInactiveTitleBar, Colour::kInactiveTitleBar},
    {Colour::kWhite, Colour::kInactiveTitleBar, Colour::kWhite, Colour::kInactiveTitleBar},
}};

// The colours in the standard scheme: system colour 3 is the inactive title bar's
// (grey), system colour 9 the title-bar text's (white).
constexpr Rgb RgbOf(Colour colour) {
  switch (colour) {
    case Colour::kInactiveTitleBar:
      return {128, 128, 128};
    case Colour::kWhite:
    case Colour::kTitleBarText:
      break;
  }
  return {255, 255, 255};
}

// The labels' and the OK button's centre line.
inline constexpr double kCentreLine = 1267.5;

enum class Font { kMincho, kGothic, kCourier };

// A label's font and design box; the program name and the version line are as wide as their text.
struct Label {
  Font font;
  double points;
  bool bold;
  TwipsRect box;
};

inline constexpr Label kBetaMark{Font::kGothic, 27.75, true, {2040, 1500, 495, 495}};
inline constexpr Label kProgramName{Font::kGothic, 12, true, {945, 1560, 645, 240}};
inline constexpr Label kVersionText{Font::kCourier, 9, false, {120, 1740, 2295, 225}};
inline constexpr Label kMakerName{Font::kMincho, 12, true, {540, 1980, 1455, 255}};
// The mail link, then the home-page link.
inline constexpr Label kLinks[2] = {{Font::kCourier, 9, false, {120, 2280, 2295, 255}},
                                    {Font::kCourier, 11.25, false, {120, 2520, 2295, 255}}};
inline constexpr Label kOkButton{Font::kCourier, 12, false, {360, 2880, 1815, 375}};

// 0 for the mail link, 1 for the home-page link: their index in the tables above.
constexpr std::size_t IndexOf(VersionLink link) { return link == VersionLink::kMail ? 0 : 1; }

// The two link boxes as a box shows them: whether each is shown, and its lines' colours.
class LinkBoxes {
 public:
  // Each returns whether anything changed, so the box redraws only then.
  bool Show(VersionLink link, bool shown) { return Set(shown_[IndexOf(link)], shown); }
  bool SetLineColour(VersionLink link, int index, Colour colour) {
    if (index < 0 || index > 3) return false;
    return Set(colours_[IndexOf(link)][static_cast<std::size_t>(index)], colour);
  }
  bool Shown(std::size_t box) const { return shown_[box]; }
  Colour LineColour(std::size_t box, std::size_t index) const { return colours_[box][index]; }

 private:
  template <class T>
  static bool Set(T& now, T wanted) {
    if (now == wanted) return false;
    now = wanted;
    return true;
  }

  std::array<bool, 2> shown_{};
  std::array<std::array<Colour, 4>, 2> colours_ = kDesignLinkBoxColours;
};

}  // namespace lunacron::version_box
