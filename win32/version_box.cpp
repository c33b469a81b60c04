/*
 * Draws the version window and reports what the pointer and the keys do in it. The setters only
 * store state and ask for a repaint, and Paint draws everything from that state. Positions are
 * held in twips and converted by Px with the window's current DPI, for painting and for hit tests
 * alike, so the two agree. Input reaches events_ by two ways: the window's own procedure, and a
 * subclass procedure on the OK button, which has the focus and receives the keys. The box decides
 * nothing itself about closing or opening links; it leaves that to events_.
 */
#include "win32/version_box.h"

#include <windows.h>
// The headers that need windows.h come after it.
#include <commctrl.h>
#include <gdiplus.h>
#include <windowsx.h>

#undef IsMinimized
#undef IsMaximized

#include <cmath>

#include "settings/utf16.h"
#include "version/frm_version.h"
#include "version/version_box_design.h"
#include "win32/pictures.h"

namespace lunacron {
namespace {

constexpr wchar_t kClassName[] = L"LunacronVersion";
constexpr wchar_t kCaption[] = L"バージョン情報";
constexpr double kTwipsPerInch = 1440;
constexpr UINT kStandardDpi = 96;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;
constexpr int kOkButtonId = 1;

constexpr wchar_t kMincho[] = L"ＭＳ Ｐ明朝";
constexpr wchar_t kGothic[] = L"ＭＳ Ｐゴシック";
constexpr wchar_t kCourier[] = L"Courier New";

using C = VersionView::LineColour;
using Element = VersionEvents::Element;

namespace design = version_box;

// A painted label: the design's label with its element and face; fitted ones are as wide as their text.
struct LabelDesign {
  Element element;
  design::Label label;
  bool fitted;
};

constexpr LabelDesign kBeta{Element::kBetaMark, design::kBetaMark, false};
constexpr LabelDesign kAppName{Element::kProgramName, design::kProgramName, true};
constexpr LabelDesign kVersion{Element::kVersionText, design::kVersionText, true};
constexpr LabelDesign kMaker{Element::kMakerName, design::kMakerName, false};
// Index 0 is the mail link and 1 the home page. LinkOf, bold_, pressed_, doubleClicked_ and
// design::kLinks are used with the same order.
constexpr const wchar_t* kLinkTexts[2] = {L"Send Mail ", L"Visit Home Page"};

const wchar_t* FaceOf(design::Font font) {
  switch (font) {
    case design::Font::kMincho:
      return kMincho;
    case design::Font::kGothic:
      return kGothic;
    case design::Font::kCourier:
      break;
  }
  return kCourier;
}

// A COLORREF has red in its lowest byte, unlike the picture words: red 0x12, green 0x34, blue 0x56
// gives 0x00563412.
COLORREF ToColour(C colour) {
  const Rgb rgb = design::RgbOf(colour);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

int Index(VersionView::Link link) { return static_cast<int>(design::IndexOf(link)); }
VersionView::Link LinkOf(int index) {
  return index == 0 ? VersionView::Link::kMail : VersionView::Link::kHomePage;
}

// Falls back to the system's DPI without a window and to 96 when Windows reports 0. The result is
// thus never 0, which matters because TwipsPerPixel divides by it.
UINT DpiOf(HWND window) {
  const UINT dpi = window ? GetDpiForWindow(window) : GetDpiForSystem();
  return dpi ? dpi : kStandardDpi;
}

// A point is 1/72 inch, so 9 points at 96 DPI make 12 pixels, and at 144 DPI 13.5, rounded to 14.
// The minus sign asks for that character height rather than a cell height with leading. The caller
// must delete the font.
HFONT MakeFont(const design::Label& label, UINT dpi) {
  const bool japanese = label.font != design::Font::kCourier;
  const wchar_t* face = FaceOf(label.font);
  return CreateFontW(-static_cast<int>(std::lround(label.points * dpi / 72.0)), 0, 0, 0,
                     label.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     japanese ? SHIFTJIS_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// PtInRect leaves out the right and bottom edges, so two boxes that touch never both contain a
// point.
bool Inside(const RECT& rect, POINT at) { return PtInRect(&rect, at) != 0; }

// Callers that dereference the result without a test must pass one of the nine messages listed
// here.
std::optional<MouseButton> ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      return MouseButton::kLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return MouseButton::kRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      return MouseButton::kMiddle;
    default:
      return std::nullopt;
  }
}

void RegisterClassOnce() {
  // A static local is initialised once, so further boxes reuse the class.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without this style Windows sends a second plain press instead of the double-click messages
    // that Press tells apart.
    windowClass.style = CS_DBLCLKS;
    // Each window starts with the default procedure and gets its own one in the constructor, once
    // its object pointer is stored.
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  static_cast<void>(registered);
}

}  // namespace

Win32VersionBox::Win32VersionBox() {
  pictureFrame_ = frmVersion::kIconFrame;
  RegisterClassOnce();
  // The 100 x 100 size is provisional: the DPI that the real size depends on is known only when
  // the window exists.
  window_ = CreateWindowExW(kExStyle, kClassName, kCaption, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The pointer must be in place before the procedure changes, because WindowProc looks it up for
  // each message.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32VersionBox::WindowProc));
  // AdjustWindowRectExForDpi grows this client rectangle outwards, so left and top turn negative
  // and the outer size is the difference of the edges.
  RECT outer{0, 0, Px(frmVersion::kClientWidth), Px(frmVersion::kClientHeight)};
  AdjustWindowRectExForDpi(&outer, kStyle, FALSE, kExStyle, DpiOf(window_));
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  okButton_ = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                              Px(design::kOkButton.box.left), Px(design::kOkButton.box.top),
                              Px(design::kOkButton.box.width), Px(design::kOkButton.box.height), window_,
                              reinterpret_cast<HMENU>(kOkButtonId), GetModuleHandleW(nullptr), nullptr);
  buttonFont_ = MakeFont(design::kOkButton, DpiOf(window_));
  SendMessageW(okButton_, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
  // The focus sits on the button, so its key and mouse messages never pass through WindowProc.
  // ButtonProc picks them up there.
  SetWindowSubclass(okButton_, &Win32VersionBox::ButtonProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

Win32VersionBox::~Win32VersionBox() {
  // Clearing events_ and both routes back to this object comes first, so the messages that
  // DestroyWindow sends can't call into a box that is being torn down.
  events_ = nullptr;
  RemoveWindowSubclass(okButton_, &Win32VersionBox::ButtonProc, 0);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  // The font and the icon are deleted only after the windows that use them are gone.
  if (buttonFont_) DeleteObject(buttonFont_);
  if (icon_) DestroyIcon(icon_);
}

// Rounds to the nearest pixel, with halves going to the even number in the default rounding mode:
// at 15 twips a pixel, 22.5 twips (1.5) and 37.5 twips (2.5) both give 2.
int Win32VersionBox::Px(double twips) const {
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixel()));
}

void Win32VersionBox::SetTitleText(const std::string& text) {
  title_ = Utf16FromUtf8(text);
  Invalidate();
}

void Win32VersionBox::SetVersionText(const std::string& text) {
  version_ = Utf16FromUtf8(text);
  Invalidate();
}

void Win32VersionBox::ShowBetaMark(bool shown) {
  betaShown_ = shown;
  Invalidate();
}

void Win32VersionBox::ShowLinkBox(Link link, bool shown) {
  if (linkBoxes_.Show(link, shown)) Invalidate();
}

void Win32VersionBox::SetLinkBoxLineColour(Link link, int index, LineColour colour) {
  if (linkBoxes_.SetLineColour(link, index, colour)) Invalidate();
}

void Win32VersionBox::SetLinkBold(Link link, bool bold) {
  bool& now = bold_[static_cast<std::size_t>(Index(link))];
  // Returns early so that repeating the same state causes no repaint.
  if (now == bold) return;
  now = bold;
  Invalidate();
}

void Win32VersionBox::SetWindowIcon(const ArgbPicture& icon) {
  // A window doesn't own the icon it gets by WM_SETICON, so this object keeps the handle and
  // destroys it, here on replacement and finally in the destructor.
  if (icon_) DestroyIcon(icon_);
  icon_ = IconOf(icon);
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
}

void Win32VersionBox::SetPicture(const ArgbPicture& picture) {
  picture_ = picture;
  Invalidate();
}

void Win32VersionBox::SetPictureStretched(bool stretched) {
  stretched_ = stretched;
  Invalidate();
}

void Win32VersionBox::SetPictureGeometry(const TwipsRect& frame) {
  pictureFrame_ = frame;
  Invalidate();
}

// 15 at 96 DPI and 10 at 144 DPI. It is worked out anew on each call, so it follows a change of
// the window's DPI.
double Win32VersionBox::TwipsPerPixel() const { return kTwipsPerInch / DpiOf(window_); }

TwipsSize Win32VersionBox::ScreenSize() const {
  return {GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixel(), GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixel()};
}

// Includes the caption and the borders, in the same unit as ScreenSize, so a caller can centre the
// box from the two and pass the result to MoveTo.
TwipsSize Win32VersionBox::OuterSize() const {
  RECT rect{};
  GetWindowRect(window_, &rect);
  return {(rect.right - rect.left) * TwipsPerPixel(), (rect.bottom - rect.top) * TwipsPerPixel()};
}

void Win32VersionBox::MoveTo(double left, double top) {
  SetWindowPos(window_, nullptr, Px(left), Px(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32VersionBox::Show() {
  ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window_);
  // The focus goes to the button so that Enter and Escape arrive in ButtonProc.
  SetFocus(okButton_);
}

// Only hides the window. Its state stays, and Show can bring it back.
void Win32VersionBox::Close() { ShowWindow(window_, SW_HIDE); }

// Draws from back to front: the picture, the frame lines, the link boxes, the texts and last the
// beta mark. Changing the order changes what covers what.
void Win32VersionBox::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  const UINT dpi = DpiOf(window_);
  const auto line = [&](const design::TwipsLine& at, COLORREF colour, int width) {
    // A pen of this width centred on the line, the same extent past each end.
    const int x1 = Px(std::min(at.x1, at.x2)), x2 = Px(std::max(at.x1, at.x2));
    const int y1 = Px(std::min(at.y1, at.y2)), y2 = Px(std::max(at.y1, at.y2));
    // A horizontal line from x 10 to 50 at y 20 with width 3 has back = 1 and fills columns 9 to
    // 51 and rows 19 to 21. FillRect leaves out the right and bottom edges.
    const int back = width / 2;
    const RECT rect{x1 - back, y1 - back, x2 - back + width, y2 - back + width};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  };

  // The braces end the Graphics object before plain GDI draws on the same device context again.
  if (!picture_.words.empty() && picture_.width > 0 && picture_.rows > 0) {
    Gdiplus::Graphics graphics(dc);
    // The bitmap uses picture_.words in place, without a copy, so the words must not change while
    // it exists.
    Gdiplus::Bitmap bitmap(picture_.width, picture_.rows, picture_.width * 4, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(picture_.words.data()));
    const Gdiplus::Rect frame(Px(pictureFrame_.left), Px(pictureFrame_.top), Px(pictureFrame_.width),
                              Px(pictureFrame_.height));
    // Keeps a picture that is drawn unstretched, and is larger than the frame, from spilling out
    // of it.
    graphics.SetClip(frame);
    if (stretched_) {
      graphics.DrawImage(&bitmap, frame);
    } else {
      // The explicit width and height draw one picture pixel per screen pixel. Without them GDI+
      // would scale by the resolutions of the bitmap and the screen.
      graphics.DrawImage(&bitmap, frame.X, frame.Y, picture_.width, picture_.rows);
    }
  }
  for (const design::FrameLine& frame : design::kFrame) line(frame.at, ToColour(frame.colour), frame.width);
  for (std::size_t box = 0; box < 2; ++box) {
    if (!linkBoxes_.Shown(box)) continue;
    for (std::size_t i = 0; i < 4; ++i)
      line(design::kLinkBoxLines[box][i], ToColour(linkBoxes_.LineColour(box, i)), 1);
  }

  // Texts lie over what is already painted, so their background must not be filled.
  SetBkMode(dc, TRANSPARENT);
  const auto text = [&](const design::Label& label, bool bold, const TwipsRect& box, const std::wstring& s,
                        COLORREF colour) {
    // Works on a copy because the weight can differ from the design: the links take theirs from
    // bold_.
    design::Label styled = label;
    styled.bold = bold;
    HFONT font = MakeFont(styled, dpi);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, colour);
    RECT rect{Px(box.left), Px(box.top), Px(box.left + box.width), Px(box.top + box.height)};
    DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), &rect,
              DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    // A font must not be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(font);
  };
  const COLORREF black = GetSysColor(COLOR_WINDOWTEXT);
  // The fitted labels stay on the centre line however long their text.
  const auto fitted = [](const LabelDesign& label) {
    // A box 10000 twips wide, 5000 to each side of the centre line, in which DT_CENTER does the
    // centring.
    return TwipsRect{design::kCentreLine - 5000, label.label.box.top, 10000, label.label.box.height};
  };
  text(kAppName.label, kAppName.label.bold, fitted(kAppName), title_, black);
  text(kVersion.label, kVersion.label.bold, fitted(kVersion), version_, black);
  text(kMaker.label, kMaker.label.bold, kMaker.label.box, L"Telvo", black);
  for (int i = 0; i < 2; ++i) {
    const design::Label& link = design::kLinks[i];
    text(link, bold_[static_cast<std::size_t>(i)], link.box, kLinkTexts[i], black);
  }
  // Drawn apart from the other texts because it is aligned left and has its own colour.
  if (betaShown_) {
    HFONT font = MakeFont(kBeta.label, dpi);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, ToColour(C::kInactiveTitleBar));
    const TwipsRect& box = kBeta.label.box;
    RECT rect{Px(box.left), Px(box.top), Px(box.left + box.width), Px(box.top + box.height)};
    DrawTextW(dc, L"β", 1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  EndPaint(window_, &paint);
}

// Gives the index of the link under the point, or -1 when there is none.
int Win32VersionBox::LinkAt(POINT at) const {
  for (int i = 0; i < 2; ++i) {
    const TwipsRect& box = design::kLinks[i].box;
    const RECT rect{Px(box.left), Px(box.top), Px(box.left + box.width), Px(box.top + box.height)};
    if (Inside(rect, at)) return i;
  }
  return -1;
}

// Reports exactly one element for each move, the first that matches: the beta mark while shown,
// then the links, then the labels, and otherwise the box itself. That last report tells the
// receiver that the pointer has left a link.
void Win32VersionBox::PointerAt(POINT at) {
  if (!events_) return;
  const auto over = [&](const TwipsRect& box) {
    const RECT rect{Px(box.left), Px(box.top), Px(box.left + box.width), Px(box.top + box.height)};
    return Inside(rect, at);
  };
  if (betaShown_ && over(kBeta.label.box))
    return events_->PointerOver(Element::kBetaMark);  // in front while shown
  if (const int link = LinkAt(at); link >= 0) return events_->PointerOverLink(LinkOf(link));
  for (const LabelDesign* label : {&kAppName, &kVersion, &kMaker}) {
    if (over(label->label.box)) return events_->PointerOver(label->element);
  }
  events_->PointerOver(Element::kBox);
}

void Win32VersionBox::Press(POINT at, MouseButton button, bool secondOfDouble) {
  const int link = LinkAt(at);
  if (link < 0 || !events_) return;
  // The second press of a double click sinks and raises the box but opens nothing.
  doubleClicked_[static_cast<std::size_t>(link)] = secondOfDouble;
  pressed_[static_cast<std::size_t>(link)] = true;
  // With the mouse captured, the release arrives here even when it happens outside the window.
  SetCapture(window_);
  events_->LinkPressed(LinkOf(link), button);
}

// Ends the press on whichever link is pressed, wherever the pointer is now. LinkReleased is always
// sent before LinkClicked. A click needs the left button, a release over the same link and a press
// that was not the second of a double click. A full double click therefore gives pressed,
// released, clicked, pressed, released.
void Win32VersionBox::Release(POINT at, MouseButton button) {
  for (int i = 0; i < 2; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (!pressed_[index]) continue;
    // Cleared before any call out, so a message handled meanwhile can't release the same press
    // twice.
    pressed_[index] = false;
    if (GetCapture() == window_) ReleaseCapture();
    if (!events_) return;
    events_->LinkReleased(LinkOf(i), button);
    // events_ is tested again because LinkReleased runs outside code that may have changed it.
    if (events_ && button == MouseButton::kLeft && LinkAt(at) == i && !doubleClicked_[index])
      events_->LinkClicked(LinkOf(i));
    doubleClicked_[index] = false;
    return;
  }
}

// Shared by the window and its button. The key counts as used even when events_ is null, so it
// gets no default handling.
bool Win32VersionBox::CloseKey(WPARAM key) {
  if (key != VK_ESCAPE && key != VK_RETURN) return false;
  if (events_) events_->CloseKeyPressed();
  return true;
}

LRESULT Win32VersionBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // Meaningful for mouse messages only. The macros keep the sign, which matters because a captured
  // mouse left of or above the window gives negative coordinates.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
      PointerAt(at);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Press(at, *ButtonOf(message), false);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      Press(at, *ButtonOf(message), true);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      Release(at, *ButtonOf(message));
      return 0;
    case WM_KEYDOWN:
      if (CloseKey(wParam)) return 0;
      break;
    case WM_CLOSE:
      // Not passed on, because the default handling would destroy the window while this object
      // still uses it. The receiver decides whether to close.
      if (events_) events_->CloseRequested();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Win32VersionBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<Win32VersionBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Without an object, as during destruction, the window gets the default handling.
  if (!box) return DefWindowProcW(window, message, wParam, lParam);
  return box->Handle(message, wParam, lParam);
}

LRESULT CALLBACK Win32VersionBox::ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR, DWORD_PTR data) {
  auto* box = reinterpret_cast<Win32VersionBox*>(data);
  switch (message) {
    case WM_KEYDOWN:
      if (box->CloseKey(wParam)) return 0;
      break;
    case WM_GETDLGCODE:
      // Asks a loop with dialog key handling to leave Enter and Escape to the button, so that they
      // arrive as WM_KEYDOWN above.
      return DLGC_WANTALLKEYS | DefSubclassProc(button, message, wParam, lParam);
    case WM_MOUSEMOVE:
      // The button covers its own area, so PointerAt is not called for moves over it. The message
      // still goes on to the button for its own drawing.
      if (box->events_) box->events_->PointerOver(Element::kOkButton);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      RECT rect{};
      GetClientRect(button, &rect);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The button handles its release first, and the event follows. The rectangle and the point
      // were taken before, so the handling can't affect them.
      const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
      // A button that holds the capture also gets releases outside its area, and those don't
      // count.
      if (box->events_ && Inside(rect, at)) box->events_->OkButtonReleased(*ButtonOf(message));
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace lunacron
