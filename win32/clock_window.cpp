/*
 * Runs the clock's window on Win32: window messages become calls on the events object, and
 * painting copies a surface that is already drawn. Messages enter at WindowProc, which finds the
 * view through the window's user data and hands them to Handle. The surface takes its size from
 * the window's width and is replaced when that changes, so a reference to it must not be kept
 * across a resize. Its changed handler merely invalidates the window; the pixels follow at
 * WM_PAINT.
 */
#include "win32/clock_window.h"

#include "win32/pictures.h"
#include "window/round_shape.h"

namespace lunacron {
namespace {

constexpr wchar_t kClassName[] = L"LunacronClock";
constexpr double kTwipsPerInch = 1440;
constexpr UINT kStandardDpi = 96;

// The static's initialiser runs on the first call only, so a second view does not register the
// class again.
void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;  // until the view's own procedure takes over at WM_NCCREATE
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    return RegisterClassExW(&windowClass) != 0;
  }();
  static_cast<void>(registered);
}

}  // namespace

Win32FacePictures::Win32FacePictures() {
  for (int k = 0; k < 3; ++k) pictures_[static_cast<std::size_t>(k)].words = BuiltInFacePicture(k);
}

// A failed load leaves the earlier picture in place. An index outside 0 to 2 makes at() throw.
bool Win32FacePictures::LoadPicture(int k, const std::string& path, int size) {
  std::optional<PixelWords> loaded = LoadPictureOfSize(path, size);
  if (!loaded) return false;
  pictures_.at(static_cast<std::size_t>(k)).words = std::move(*loaded);
  return true;
}

Win32ClockWindowView::Win32ClockWindowView()
    : minuteTimer_([this] {
        if (events_) events_->MinuteTimerTick();
      }) {
  // The surface exists before the window, so no message can find it missing; its changed handler
  // tests window_ for this reason.
  SizeChanged(120);
  RegisterClassOnce();
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Lunacron", WS_POPUP, 0, 0, 120, 120, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  // The user data goes in before the procedure, which needs it to find the view. Messages sent
  // during creation have already gone to DefWindowProcW.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32ClockWindowView::WindowProc));
}

Win32ClockWindowView::~Win32ClockWindowView() {
  minuteTimer_.Stop();
  events_ = nullptr;
  if (GetCapture() == window_) ReleaseCapture();
  // With the user data cleared, the messages DestroyWindow sends go to DefWindowProcW and not to a
  // view that is half gone.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

// The same size keeps the surface and its pixels. A new one starts black, without scale or face
// layer, and needs both handlers set again.
void Win32ClockWindowView::SizeChanged(int size) {
  if (surface_ && surface_->Size() == size) return;
  surface_ = std::make_unique<DibFaceSurface>(size);
  surface_->SetPaintHandler([this] {
    if (events_) events_->Paint();
  });
  surface_->SetChangedHandler([this] {
    if (window_) InvalidateRect(window_, nullptr, FALSE);
  });
}

// At 96 dpi a pixel is 1440 / 96 = 15 twips, at 144 dpi 10. A dpi of 0, which means failure,
// counts as 96.
double Win32ClockWindowView::TwipsPerPixelX() const {
  const UINT dpi = GetDpiForWindow(window_);
  return kTwipsPerInch / (dpi ? dpi : kStandardDpi);
}

double Win32ClockWindowView::TwipsPerPixelY() const { return TwipsPerPixelX(); }

PixelRect Win32ClockWindowView::Geometry() const {
  RECT rect{};
  GetWindowRect(window_, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<PixelRect> Win32ClockWindowView::ScreenAreas() const {
  std::vector<PixelRect> areas;
  // Captures nothing, so that it converts to the plain callback EnumDisplayMonitors takes; the
  // list travels in the LPARAM. Work areas leave out the task bar.
  const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
      const RECT& work = info.rcWork;
      reinterpret_cast<std::vector<PixelRect>*>(list)->push_back(
          {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

void Win32ClockWindowView::Move(int left, int top) {
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ClockWindowView::Resize(int width, int height) {
  // The surface must have the new size first: SetWindowPos sends WM_SIZE before it returns, and
  // the form may draw in answer to it.
  SizeChanged(width);
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Joins one-pixel-high rows into a disc as wide as the client area. Right and bottom edges are
// exclusive, hence span.y + 1.
void Win32ClockWindowView::ApplyRoundShape() {
  RECT rect{};
  GetClientRect(window_, &rect);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (const RowSpan& span : InscribedDiscSpans(rect.right - rect.left)) {
    HRGN row = CreateRectRgn(span.left, span.y, span.right, span.y + 1);
    CombineRgn(region, region, row, RGN_OR);
    DeleteObject(row);
  }
  SetWindowRgn(window_, region, TRUE);  // the window owns the region from now on
}

void Win32ClockWindowView::SetAlwaysOnTop(bool on) {
  SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Win32ClockWindowView::IsMinimized() const { return IsIconic(window_) != 0; }

void Win32ClockWindowView::Show() {
  // Read before ShowWindow changes it. It is also true after a Hide, so the form then hears of its
  // size again.
  const bool first = !IsWindowVisible(window_);
  ShowWindow(window_, IsIconic(window_)
                          ? SW_RESTORE
                          : SW_SHOW);  // not SW_SHOWNOACTIVATE: a window manager must take the window
  // The first showing tells the form its size, as a resize does afterwards.
  if (first && events_) events_->Resize();
  UpdateWindow(window_);
}

void Win32ClockWindowView::Hide() { ShowWindow(window_, SW_HIDE); }

void Win32ClockWindowView::Focus() {
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
  SetFocus(window_);
}

void Win32ClockWindowView::StartSystemMove() {
  if (pressedButton_ == MouseButton::kMiddle) {
    POINT cursor{};
    GetCursorPos(&cursor);
    const PixelRect place = Geometry();
    // The pointer's place within the window, held constant during the drag: pointer 510, window
    // left 450 gives 60, so a pointer at 530 puts the window at 470.
    grabOffset_ = {cursor.x - place.left, cursor.y - place.top};
    draggingByHand_ = true;
    SetCapture(window_);
    return;
  }
  // The title bar's press: the system (or the window manager) moves the window until the button is let go.
  ReleaseCapture();
  // Returns only when the move is over, as DefWindowProcW runs its own message loop for it.
  SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32ClockWindowView::MouseDown(MouseButton button) {
  // Stored before the event, because StartSystemMove reads it when the form calls it from there.
  pressedButton_ = button;
  if (events_) events_->MouseDown(button);
}

void Win32ClockWindowView::Paint() {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window_, &paint);
  const Dib& screen = surface_->Screen();
  HDC source = CreateCompatibleDC(target);
  HGDIOBJ old = SelectObject(source, screen.Bitmap());
  GdiFlush();
  BitBlt(target, 0, 0, screen.Width(), screen.Height(), source, 0, 0, SRCCOPY);
  // The bitmap must leave the DC before the DC goes, as it belongs to the surface and will be
  // selected again.
  SelectObject(source, old);
  DeleteDC(source);
  EndPaint(window_, &paint);
}

LRESULT Win32ClockWindowView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Claims the background is erased; the blit covers it, and erasing to black first would
      // flicker.
      return 1;
    case WM_SIZE:
      // A minimised window reports no useful size, and following it would throw the drawn surface
      // away.
      if (wParam == SIZE_MINIMIZED) return 0;
      SizeChanged(LOWORD(lParam));
      // A hidden window hears of its size when it is first shown.
      if (events_ && IsWindowVisible(window_)) events_->Resize();
      return 0;
    case WM_LBUTTONDOWN:
      MouseDown(MouseButton::kLeft);
      return 0;
    case WM_RBUTTONDOWN:
      MouseDown(MouseButton::kRight);
      return 0;
    case WM_MBUTTONDOWN:
      MouseDown(MouseButton::kMiddle);
      return 0;
    case WM_MOUSEMOVE:
      if (draggingByHand_) {
        POINT cursor{};
        GetCursorPos(&cursor);
        Move(cursor.x - grabOffset_.x, cursor.y - grabOffset_.y);
      }
      return 0;
    case WM_MBUTTONUP:
      // Releasing the capture brings WM_CAPTURECHANGED, which ends the drag; losing the capture to
      // another window ends it the same way.
      if (draggingByHand_) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      draggingByHand_ = false;
      return 0;
    case WM_CLOSE:
      // Not passed to DefWindowProcW, which would destroy the window; the form decides.
      if (events_) events_->CloseRequested();
      return 0;
    case WM_DPICHANGED:
      return 0;  // the face keeps its size in pixels
    case WM_DISPLAYCHANGE:
      if (events_) events_->ScreensChanged();
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA && events_) events_->ScreensChanged();
      return DefWindowProcW(window_, message, wParam, lParam);
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK Win32ClockWindowView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* view = reinterpret_cast<Win32ClockWindowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!view) return DefWindowProcW(window, message, wParam, lParam);
  return view->Handle(message, wParam, lParam);
}

}  // namespace lunacron
