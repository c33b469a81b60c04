// The floor the clock's start-up and idle cost are measured against: the least a Qt round
// window does. A borderless 120-pixel window cut to a disc, always in front, that paints a
// plain colour and repaints once a minute. Its title is "Baseline".
#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kSize = 120;
constexpr int kMinuteMs = 60000;

class RoundWindow final : public QWidget {
 public:
  RoundWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Baseline");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSize, kSize);
    setMask(QRegion(0, 0, kSize, kSize, QRegion::Ellipse));
    minute_.setTimerType(Qt::PreciseTimer);
    connect(&minute_, &QTimer::timeout, this, [this] { update(); });
    minute_.start(kMinuteMs);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 40, 60)); }

 private:
  QTimer minute_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  RoundWindow window;
  window.show();
  return app.exec();
}
