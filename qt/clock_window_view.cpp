#include "qt/clock_window_view.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "qt/mouse_button_qt.h"
#include "qt/shown_in_front.h"
#include "qt/x11_image_put.h"
#include "qt/x11_window.h"
#include "window/round_shape.h"

namespace lunacron {

// The widget forwards its events to the view's form and paints the canvas's screen image.
class ClockWidget final : public QWidget {
 public:
  explicit ClockWidget(QtClockWindowView& view)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint), view_(&view) {
    setWindowTitle("Lunacron");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
  }

  void Detach() { view_ = nullptr; }

  // Straight into the X window while one pixel of the canvas is one of the screen and the
  // window's pixels are laid out as the canvas's; elsewhere through Qt's backing store.
  QPaintEngine* paintEngine() const override { return putStraight_ ? nullptr : QWidget::paintEngine(); }

  // Manual move where no window manager takes the drag.
  bool manualMove = false;
  bool systemMove = false;
  QPoint grabOffset;
  Qt::MouseButton pressedButton = Qt::NoButton;
  // Only the release of the button that started a move ends it.
  Qt::MouseButton moveButton = Qt::NoButton;

  // Told once the present burst of screen changes is over.
  void ScreensChanged() {
    if (screensChangePending_) return;
    screensChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
      screensChangePending_ = false;
      if (view_ && view_->events_) view_->events_->ScreensChanged();
    });
  }

 protected:
  void showEvent(QShowEvent*) override { ChoosePaintPath(); }

  // The changed part of the screen image, put straight into the window or, through Qt, a plain
  // copy in the backing store's format. Each rectangle is clipped on its own: a clip of many
  // rectangles would make Qt fill span by span, on threads of its own.
  void paintEvent(QPaintEvent* event) override {
    if (putStraight_) {
      PutStraight(event->region());
      return;
    }
    QPainter painter(this);
    if (!view_ || !view_->canvas_) {
      painter.fillRect(rect(), Qt::black);
      return;
    }
    FaceCanvas& canvas = *view_->canvas_;
    canvas.PaintPending();
    const QRegion& region = event->region();
    for (const QRect& r : region) {
      if (region.rectCount() > 1) painter.setClipRect(r);
      painter.drawImage(r.topLeft(), canvas.Screen(), r);
    }
  }

  void resizeEvent(QResizeEvent*) override {
    if (!view_) return;
    view_->SizeChanged(width());
    if (view_->events_) view_->events_->Resize();
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && view_ && view_->events_ && !isMinimized()) {
      view_->events_->Resize();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!view_ || !view_->events_) return;
    pressedButton = event->button();
    const MouseButton button = MouseButtonOf(event->button()).value_or(MouseButton::kLeft);
    if (button != MouseButton::kRight) grabOffset = event->globalPosition().toPoint() - pos();
    view_->events_->MouseDown(button);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (manualMove) move(event->globalPosition().toPoint() - grabOffset);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != moveButton) return;
    // A quick click ends before the window manager took the move: cancel it.
    if (systemMove) CancelSystemMove(windowHandle());
    systemMove = false;
    manualMove = false;
    moveButton = Qt::NoButton;
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (view_ && view_->events_) view_->events_->CloseRequested();
  }

 private:
  void ChoosePaintPath() {
    const auto window = static_cast<xcb_window_t>(winId());
    if (!put_ || putWindow_ != window) {
      put_ = X11ImagePut::ForWidget(*this);
      putWindow_ = window;
    }
    putStraight_ = put_ && devicePixelRatioF() == 1;
    setAttribute(Qt::WA_PaintOnScreen, putStraight_);
  }

  void PutStraight(const QRegion& region) {
    if (devicePixelRatioF() != 1) {  // now on a scaled screen: Qt scales the next paint
      ChoosePaintPath();
      update();
      return;
    }
    if (!view_ || !view_->canvas_) return;
    FaceCanvas& canvas = *view_->canvas_;
    canvas.PaintPending();
    for (const QRect& r : region) put_->Put(canvas.Screen(), r);
  }

  QtClockWindowView* view_;
  bool screensChangePending_ = false;
  std::unique_ptr<X11ImagePut> put_;
  xcb_window_t putWindow_ = XCB_WINDOW_NONE;
  bool putStraight_ = false;
};

QtClockWindowView::QtClockWindowView()
    : widget_(new ClockWidget(*this)), minuteTimer_([this] {
        if (events_) events_->MinuteTimerTick();
      }) {
  const auto watch = [widget = widget_](QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, widget, &ClockWidget::ScreensChanged);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, widget_, [widget = widget_, watch](QScreen* screen) {
    watch(screen);
    widget->ScreensChanged();
  });
  QObject::connect(qApp, &QGuiApplication::screenRemoved, widget_, &ClockWidget::ScreensChanged);
}

QtClockWindowView::~QtClockWindowView() {
  minuteTimer_.Stop();
  widget_->Detach();
  widget_->hide();
  widget_->deleteLater();
}

QWidget& QtClockWindowView::Widget() { return *widget_; }

FaceCanvas& QtClockWindowView::Surface() {
  if (!canvas_) SizeChanged(widget_->width());  // drawn on before the window has its size
  return *canvas_;
}

void QtClockWindowView::SizeChanged(int size) {
  if (canvas_ && canvas_->Size() == size) return;
  canvas_ = std::make_unique<FaceCanvas>(size);
  canvas_->SetPaintHandler([this] {
    if (events_) events_->Paint();
  });
  canvas_->SetChangedHandler([this](const QRect& changed) { widget_->update(changed); });
}

double QtClockWindowView::TwipsPerPixelX() const { return 1440.0 / widget_->screen()->logicalDotsPerInchX(); }
double QtClockWindowView::TwipsPerPixelY() const { return 1440.0 / widget_->screen()->logicalDotsPerInchY(); }

PixelRect QtClockWindowView::Geometry() const {
  return {widget_->x(), widget_->y(), widget_->width(), widget_->height()};
}

std::vector<PixelRect> QtClockWindowView::ScreenAreas() const {
  std::vector<PixelRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  return areas;
}

void QtClockWindowView::Move(int left, int top) { widget_->move(left, top); }

void QtClockWindowView::Resize(int width, int height) {
  widget_->setFixedSize(width, height);
  SizeChanged(width);
}

void QtClockWindowView::ApplyRoundShape() {
  QRegion region;
  for (const RowSpan& span : InscribedDiscSpans(widget_->width())) {
    region += QRect(span.left, span.y, span.right - span.left, 1);
  }
  // The shape of the native window; a widget mask would also clip every paint to the disc's
  // rows, which makes Qt's image copies fill span by span.
  widget_->winId();
  widget_->windowHandle()->setMask(region);
}

void QtClockWindowView::SetAlwaysOnTop(bool on) {
  const Qt::WindowFlags flags = widget_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
  // Changed on the existing native window, so it neither moves nor is recreated.
  widget_->overrideWindowFlags(flags);
  if (QWindow* window = widget_->windowHandle()) window->setFlags(flags);
}

bool QtClockWindowView::IsMinimized() const { return widget_->isMinimized(); }

void QtClockWindowView::Show() {
  widget_->winId();
  if (!widget_->isVisible()) SetSkipTaskbar(widget_->windowHandle());
  ShowInFront(*widget_);
}

void QtClockWindowView::Hide() { widget_->hide(); }

void QtClockWindowView::Focus() {
  ShowInFront(*widget_);
  widget_->activateWindow();
}

void QtClockWindowView::StartSystemMove() {
  QWindow* window = widget_->windowHandle();
  widget_->moveButton = widget_->pressedButton;
  widget_->systemMove = window && StartWindowManagerMove(window, widget_->moveButton);
  widget_->manualMove = !widget_->systemMove;
}

}  // namespace lunacron
