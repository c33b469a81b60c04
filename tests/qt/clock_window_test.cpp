#include <QWindow>
#include <QtTest>

#include "assets/builtin_pictures.h"
#include "qt/clock_window_view.h"
#include "support/form_fakes.h"
#include "window/frm_main.h"

using namespace lunacron;

namespace {

// The window on the offscreen platform, composed by its own form.
struct QtWindowFixture {
  fakes::ProgramFixture fixture;
  QtClockWindowView* window = nullptr;

  explicit QtWindowFixture(const std::string& ini = "") {
    // 6 January 2000 18:00 and 5 February 07:00: 10 January 06:00 is a young crescent.
    fixture.WriteFile("moondata.dat", "2000/01/06 18\r\n2000/02/05 07\r\n");
    if (!ini.empty()) fixture.WriteFile("lunacron.ini", ini);
    fixture.factories.clockWindowView = [this] {
      auto view = std::make_unique<QtClockWindowView>();
      window = view.get();
      return view;
    };
    fixture.Make().ShowMain();
  }
  QImage Layer() const { return window->Drawing().FaceLayer(); }
  const QImage& Screen() const { return window->Drawing().Screen(); }
  QImage Picture() const {
    const PixelWords words = window->Pictures().Picture(1).ReadPixels();
    QImage image(words.width, words.rows, QImage::Format_RGB32);
    for (int y = 0; y < words.rows; ++y)
      for (int x = 0; x < words.width; ++x)
        image.setPixel(x, y, 0xff000000u | words.words[static_cast<std::size_t>(y * 120 + x)]);
    return image;
  }
};

int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

int ThreadCount() {
  return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class ClockWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // First, before anything else of this process: the built-in pictures name their format,
  // so no image plugin is loaded to guess it.
  void builtInPicturesLoadNoImagePlugin() {
    QtWindowFixture w("[frmMain]\r\nUseLineMojiban=True\r\n");
    QVERIFY(!ProgramIcon().isNull());
    QVERIFY(!PhaseIcon(3).isNull());
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin is loaded");
  }

  // Before anything else of this process might have started Qt's painting threads:
  // the window's paint is a copy of the screen image, which needs none, at the largest size
  // and however the part to paint is cut up.
  void paintingStartsNoThread() {
    QtWindowFixture w("[frmMain]\r\nNowSize=1\r\n");
    QWidget& widget = w.window->Widget();
    QCOMPARE(widget.width(), 240);
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const int threads = ThreadCount();
    widget.repaint();
    QVERIFY(!w.window->Drawing().IsPaintPending());
    widget.repaint(QRegion(0, 0, 240, 110) + QRegion(10, 110, 220, 130));
    w.fixture.program->Main().Timer1Tick();
    widget.repaint();
    QCOMPARE(ThreadCount(), threads);
  }

  void isRoundToThePixel() {
    QtWindowFixture w;
    const QRegion mask = w.window->Widget().windowHandle()->mask();
    QCOMPARE(mask.boundingRect(), QRect(0, 0, 120, 120));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(119, 119)));
    QVERIFY(mask.contains(QPoint(0, 60)) && mask.contains(QPoint(119, 60)));
    QVERIFY(mask.contains(QPoint(60, 0)) && mask.contains(QPoint(60, 119)));
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 60; ++x) QCOMPARE(mask.contains(QPoint(x, y)), mask.contains(QPoint(119 - x, y)));
  }

  void composesTheLitMoonAndLeavesTheRingAlone() {
    QtWindowFixture w;
    const QImage picture = w.Picture();
    // The crescent is lit on the right: the left of the disc is darkened, the right limb is not.
    QVERIFY(Brightness(w.Layer().pixel(40, 60)) < Brightness(picture.pixel(40, 60)) * 6 / 10);
    QCOMPARE(w.Layer().pixel(90, 60), picture.pixel(90, 60));
    QCOMPARE(w.Layer().pixel(10, 60), picture.pixel(10, 60));  // the ring
    QCOMPARE(w.Layer().pixel(0, 0), picture.pixel(0, 0));
  }

  void handsGoOverTheLayerAndLeaveNoTrace() {
    QtWindowFixture w;
    w.fixture.clock.now = MakeInstant({2000, 1, 10, 0, 0, 0});  // day hand up
    w.fixture.program->Main().Paint();
    const QImage layer = w.Layer();
    QVERIFY(w.Screen().pixel(60, 20) != layer.pixel(60, 20));
    w.fixture.clock.now = MakeInstant({2000, 1, 10, 12, 0, 0});  // day hand down
    w.fixture.program->Main().Paint();
    QCOMPARE(w.Layer(), layer);
    QCOMPARE(w.Screen().pixel(60, 20), layer.pixel(60, 20));
    QVERIFY(w.Screen().pixel(60, 100) != layer.pixel(60, 100));
  }

  void dialMarksWhenOn() {
    QtWindowFixture w("[frmMain]\r\nUseLineMojiban=True\r\n");
    // Dot 0 at 3 o'clock, 55 pixels right of the centre at 120 pixels.
    QCOMPARE(QColor(w.Layer().pixel(115, 60)), QColor(0, 255, 0));
    QtWindowFixture off;
    QVERIFY(QColor(off.Layer().pixel(115, 60)) != QColor(0, 255, 0));
  }

  void timerStartsWithAFullMinute() {
    QtWindowFixture w;
    QVERIFY(w.window->MinuteTimerQt().IsActive());
    QCOMPARE(w.window->MinuteTimerQt().Interval(), 60000);
  }
};

QTEST_MAIN(ClockWindowTest)
#include "clock_window_test.moc"
