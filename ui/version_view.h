#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/mouse_button.h"

namespace lunacron {

// A picture for the version box: 32-bit words 0xAARRGGBB (alpha 0xFF is opaque),
// top-down, row i at [i * width, i * width + width).
struct ArgbPicture {
  int width = 0;
  int rows = 0;
  std::vector<std::uint32_t> words;
  friend bool operator==(const ArgbPicture&, const ArgbPicture&) = default;
};

// Lengths in twips from the top left corner of the box's client area.
struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct TwipsSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// The two links of the version box, by what they open.
enum class VersionLink { kMail, kHomePage };

// What the version box's form is told by its box.
class VersionEvents {
 public:
  // What the pointer can be over; the links are told apart by VersionLink.
  enum class Element { kBox, kProgramName, kVersionText, kMakerName, kBetaMark, kOkButton };

  virtual ~VersionEvents() = default;
  virtual void PointerOver(Element element) = 0;
  virtual void PointerOverLink(VersionLink link) = 0;
  // Every press on a link, the second press of a double click too.
  virtual void LinkPressed(VersionLink link, MouseButton button) = 0;
  virtual void LinkReleased(VersionLink link, MouseButton button) = 0;
  // A left press and release over the link, not the second one of a double click.
  virtual void LinkClicked(VersionLink link) = 0;
  // A button let go over the OK button.
  virtual void OkButtonReleased(MouseButton button) = 0;
  // Esc or Enter.
  virtual void CloseKeyPressed() = 0;
  // The window's own close command.
  virtual void CloseRequested() = 0;
};

// The version box on screen, as its form drives it. The frame lines are the
// view's own; the form only shows, hides and colours the two link boxes.
class VersionView {
 public:
  using Link = VersionLink;
  // White, the inactive title bar's colour (grey), the title-bar text's colour (white).
  enum class LineColour { kWhite, kInactiveTitleBar, kTitleBarText };

  virtual ~VersionView() = default;
  virtual void SetEvents(VersionEvents* events) = 0;

  virtual void SetTitleText(const std::string& text) = 0;
  virtual void SetVersionText(const std::string& text) = 0;
  virtual void ShowBetaMark(bool shown) = 0;

  // The four lines round a link, index 0..3: the mail link's top, left, bottom, right;
  // the home page link's left, bottom, top, right.
  virtual void ShowLinkBox(Link link, bool shown) = 0;
  virtual void SetLinkBoxLineColour(Link link, int index, LineColour colour) = 0;
  virtual void SetLinkBold(Link link, bool bold) = 0;

  // The title-bar icon of the box.
  virtual void SetWindowIcon(const ArgbPicture& icon) = 0;
  // The picture frame: stretched, the picture fills the frame; else it sits at the
  // frame's top left corner at its own size, cut off by the frame.
  virtual void SetPicture(const ArgbPicture& picture) = 0;
  virtual void SetPictureStretched(bool stretched) = 0;
  virtual void SetPictureGeometry(const TwipsRect& frame) = 0;

  virtual double TwipsPerPixel() const = 0;
  virtual TwipsSize ScreenSize() const = 0;
  // The box with its window frame.
  virtual TwipsSize OuterSize() const = 0;
  // The outer top left corner, from the screen's top left corner.
  virtual void MoveTo(double left, double top) = 0;

  // Modeless: returns at once.
  virtual void Show() = 0;
  virtual void Close() = 0;
};

}  // namespace lunacron
