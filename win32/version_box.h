/*
 * Holds the version box's native window together with the state its painting draws on: texts, the
 * beta mark, link styles, and a picture with its frame. The VersionView setters feed that state
 * from outside. Window messages come in through static procedures and a member handler, and the
 * listener given to SetEvents is the way back to the program.
 */
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "ui/version_view.h"
#include "version/version_box_design.h"

namespace lunacron {

// The version box: a fixed, modeless window laid out in twips at the monitor's twips
// per pixel. Its labels and frame lines are painted; the OK button is a real button.
class Win32VersionBox final : public VersionView {
 public:
  Win32VersionBox();
  ~Win32VersionBox() override;
  // A copy would hold the same window, icon and font handles, and two destructors could then
  // release one handle twice.
  Win32VersionBox(const Win32VersionBox&) = delete;
  Win32VersionBox& operator=(const Win32VersionBox&) = delete;

  // Keeps a bare pointer and takes no ownership; it is null until a listener is set.
  void SetEvents(VersionEvents* events) override { events_ = events; }
  void SetTitleText(const std::string& text) override;
  void SetVersionText(const std::string& text) override;
  void ShowBetaMark(bool shown) override;
  void ShowLinkBox(Link link, bool shown) override;
  void SetLinkBoxLineColour(Link link, int index, LineColour colour) override;
  void SetLinkBold(Link link, bool bold) override;
  void SetWindowIcon(const ArgbPicture& icon) override;
  void SetPicture(const ArgbPicture& picture) override;
  void SetPictureStretched(bool stretched) override;
  void SetPictureGeometry(const TwipsRect& frame) override;
  double TwipsPerPixel() const override;
  TwipsSize ScreenSize() const override;
  TwipsSize OuterSize() const override;
  void MoveTo(double left, double top) override;
  void Show() override;
  void Close() override;

  HWND Handle() const { return window_; }

 private:
  struct Label;
  // Windows calls back through plain function pointers, so both procedures are static and must
  // find their object themselves. ButtonProc has the parameters of a SetWindowSubclass procedure,
  // whose last one can carry that object.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and 300 twips make 20 pixels.
  int Px(double twips) const;
  // Marks the whole client area, background included (TRUE), for a later WM_PAINT; nothing is
  // drawn by this call itself.
  void Invalidate() { InvalidateRect(window_, nullptr, TRUE); }
  void Paint();
  void PointerAt(POINT at);
  int LinkAt(POINT at) const;
  void Press(POINT at, MouseButton button, bool secondOfDouble);
  void Release(POINT at, MouseButton button);
  bool CloseKey(WPARAM key);

  HWND window_ = nullptr;
  HWND okButton_ = nullptr;
  VersionEvents* events_ = nullptr;
  std::wstring title_ = L"テスト";
  std::wstring version_ = L"Label3";
  bool betaShown_ = true;
  version_box::LinkBoxes linkBoxes_;
  std::array<bool, 2> bold_{};
  std::array<bool, 2> pressed_{};
  std::array<bool, 2> doubleClicked_{};
  ArgbPicture picture_;
  bool stretched_ = true;
  TwipsRect pictureFrame_{};
  HICON icon_ = nullptr;
  HFONT buttonFont_ = nullptr;
};

}  // namespace lunacron
