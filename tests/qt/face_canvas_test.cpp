#include "qt/face_canvas.h"

#include <QtTest>

#include "clock/watch_drawing.h"

using namespace lunacron;

namespace {

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

bool IsGoldish(const QColor& c) { return c.red() > 150 && c.green() > 120 && c.blue() < 60; }
bool IsBlack(const QColor& c) { return c.red() < 30 && c.green() < 30 && c.blue() < 30; }

QImage Grey(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(QColor(100, 100, 100));
  return image;
}

}  // namespace

class FaceCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void dayHandAtMidnightIsGoldOnItsAxisAndBlackAtItsEdge() {
    FaceCanvas canvas(240);
    canvas.SetFaceLayer(Grey(240));
    DrawWatch(canvas, MakeInstant({2024, 6, 15, 0, 0, 0}));
    // Face unit = 1/50 pixel at 240: the shaft runs up from y = 120 - 5000/50 = 20.
    const QImage& screen = canvas.Screen();
    QVERIFY(IsGoldish(At(screen, 120, 40)));
    QVERIFY(IsBlack(At(screen, 121, 40)) || IsBlack(At(screen, 118, 40)));
    QCOMPARE(At(screen, 130, 40), QColor(100, 100, 100));
  }

  void handsNeverEnterTheFaceLayerAndOnlyTheLastDrawShows() {
    FaceCanvas canvas(240);
    canvas.SetFaceLayer(Grey(240));
    const QImage before = canvas.FaceLayer();
    DrawWatch(canvas, MakeInstant({2024, 6, 15, 0, 0, 0}));   // day hand up
    DrawWatch(canvas, MakeInstant({2024, 6, 15, 12, 0, 0}));  // day hand down
    QCOMPARE(canvas.FaceLayer(), before);
    QCOMPARE(At(canvas.Screen(), 120, 40), QColor(100, 100, 100));
    QVERIFY(IsGoldish(At(canvas.Screen(), 120, 200)));
  }

  void penWidthsStayInPixelsAtEverySize() {
    for (int size : {60, 120, 240}) {
      FaceCanvas canvas(size);
      canvas.SetFaceLayer(Grey(size));
      SetFaceScale(canvas);
      canvas.DrawLine({-6000, 0}, {6000, 0}, kBlack, 4);
      const QImage& s = canvas.Screen();
      const int mid = size / 2;
      int dark = 0;
      for (int y = 0; y < size; ++y) dark += IsBlack(At(s, mid / 2, y)) ? 1 : 0;
      QVERIFY2(dark >= 3 && dark <= 5, qPrintable(QString("size %1: %2 rows").arg(size).arg(dark)));
    }
  }

  void dialMarksGoIntoTheFaceLayerAndTheHandsOverThem() {
    FaceCanvas canvas(240);
    canvas.SetFaceLayer(Grey(240));
    int paints = 0;
    canvas.SetPaintHandler([&] {
      ++paints;
      DrawWatch(canvas, MakeInstant({2024, 6, 15, 0, 0, 0}));
    });
    DrawDialMarks(canvas);
    QCOMPARE(paints, 1);
    // Dot 0 at 3 o'clock, 5500 units = 110 pixels from the centre.
    QCOMPARE(At(canvas.FaceLayer(), 230, 120), QColor(0, 255, 0));
    QVERIFY(IsGoldish(At(canvas.Screen(), 120, 40)));
    QVERIFY(!IsGoldish(At(canvas.FaceLayer(), 120, 40)));
  }

  void pixelWordsRoundTripThroughTheFaceLayer() {
    FaceCanvas canvas(60);
    PixelWords words = canvas.ReadPixels();
    QCOMPARE(words.width, 60);
    QCOMPARE(words.rows, 60);
    words.words[61] = 0x123456;
    canvas.WritePixels(words);
    QCOMPARE(canvas.FaceLayer().pixel(1, 1) & 0xffffffu, 0x123456u);
  }
};

QTEST_MAIN(FaceCanvasTest)
#include "face_canvas_test.moc"
