/*
 * Checks a canvas that keeps two pictures: a face layer that lasts, and a screen that shows this
 * layer with the hands drawn over it. Most tests begin with a plain grey face, so a pixel that is
 * still (100, 100, 100) shows that nothing was drawn there. Paints are requested by calls on the
 * canvas and carried out by PaintPending, which runs the handler the test installed, and that
 * handler draws the hands. Comparing Screen() with FaceLayer() tells what was kept and what only
 * lay on top.
 */
#include "qt/face_canvas.h"

#include <QtTest>

#include "clock/watch_drawing.h"

using namespace lunacron;

namespace {

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The bands are wide, so a blended pixel can still count. The grey face passes neither this test
// nor IsBlack, because 100 is below 150 and above 30.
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
    // The outline may fall on either side of the axis, so one black neighbour is enough. Ten
    // pixels off the axis the face must be untouched.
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
    // The day hand turns half a circle in twelve hours. Its midnight place 80 pixels above the
    // centre must be grey again, and the gold now lies 80 pixels below.
    QCOMPARE(At(canvas.Screen(), 120, 40), QColor(100, 100, 100));
    QVERIFY(IsGoldish(At(canvas.Screen(), 120, 200)));
  }

  void penWidthsStayInPixelsAtEverySize() {
    for (int size : {60, 120, 240}) {
      FaceCanvas canvas(size);
      canvas.SetFaceLayer(Grey(size));
      // DrawLine takes face units here, so the scale has to be set first.
      SetFaceScale(canvas);
      canvas.DrawLine({-6000, 0}, {6000, 0}, kBlack, 4);
      const QImage& s = canvas.Screen();
      const int mid = size / 2;
      int dark = 0;
      // Counts the dark rows in one column a quarter of the way across. A pen of 4 may lose or
      // gain one row, at size 60 just as at 240.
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
    canvas.PaintPending();
    QCOMPARE(paints, 1);
    // Dot 0 at 3 o'clock, 5500 units = 110 pixels from the centre.
    QCOMPARE(At(canvas.FaceLayer(), 230, 120), QColor(0, 255, 0));
    QVERIFY(IsGoldish(At(canvas.Screen(), 120, 40)));
    QVERIFY(!IsGoldish(At(canvas.FaceLayer(), 120, 40)));
  }

  // A composition asks for paints several ways: the window paints once, when it paints.
  void repaintsAndDrawingIntoTheFaceLayerMakeOnePaint() {
    FaceCanvas canvas(120);
    int paints = 0;
    canvas.SetPaintHandler([&] {
      ++paints;
      DrawWatch(canvas, MakeInstant({2024, 6, 15, 0, 0, 0}));
    });
    canvas.SetFaceLayer(Grey(120));
    canvas.WriteRows();
    canvas.Repaint();
    DrawDialMarks(canvas);
    // The calls above only mark a paint as pending; the handler has not run yet.
    QCOMPARE(paints, 0);
    QVERIFY(canvas.IsPaintPending());
    canvas.PaintPending();
    // The second call finds nothing pending, so the count stays at 1.
    canvas.PaintPending();
    QCOMPARE(paints, 1);
    // At size 120 a pixel covers 100 units, so dot 0 lies 5500 / 100 = 55 pixels right of the
    // centre: x = 60 + 55.
    QCOMPARE(At(canvas.Screen(), 115, 60), QColor(0, 255, 0));  // the marks, under the hands
    QVERIFY(IsGoldish(At(canvas.Screen(), 60, 20)));
  }

  // From one minute to the next the window is told of a part that holds every pixel that
  // changed, and not of the whole window.
  void tellsThePartThatChanged() {
    for (int size : {60, 120, 240}) {
      FaceCanvas canvas(size);
      canvas.SetFaceLayer(Grey(size));
      QRect told;
      canvas.SetChangedHandler([&](const QRect& changed) { told = changed; });
      canvas.SetPaintHandler([&] { DrawWatch(canvas, MakeInstant({2024, 6, 15, 9, 41, 0})); });
      canvas.PaintPending();
      // A separate copy, so that the next draw cannot change the picture it is compared with.
      const QImage before = canvas.Screen().copy();
      // Forgets what the first paint reported, leaving only the minute step to be judged.
      told = QRect();
      DrawWatch(canvas, MakeInstant({2024, 6, 15, 9, 42, 0}));
      const QImage after = canvas.Screen();
      int changed = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          if (before.pixel(x, y) == after.pixel(x, y)) continue;
          ++changed;
          QVERIFY2(told.contains(x, y), qPrintable(QString("size %1: (%2, %3)").arg(size).arg(x).arg(y)));
        }
      }
      QVERIFY(changed > 0);
      QVERIFY2(told.width() * told.height() < size * size / 2, qPrintable(QString::number(size)));
    }
  }

  void pixelWordsAreWrittenInTheFaceLayer() {
    FaceCanvas canvas(60);
    const PixelRows rows = canvas.WriteRows();
    QCOMPARE(rows.width, 60);
    QCOMPARE(rows.rows, 60);
    // Replaces the three colour bytes and keeps the top byte as it was.
    rows.Row(1)[1] = (rows.Row(1)[1] & 0xff000000u) | 0x123456u;
    QCOMPARE(canvas.FaceLayer().pixel(1, 1), 0xff123456u);
    // Word 61 is row 1, column 1 of a 60 pixel wide picture: 1 * 60 + 1. It is compared without
    // the top byte.
    QCOMPARE(canvas.ReadPixels().words[61], 0x123456u);
  }
};

QTEST_MAIN(FaceCanvasTest)
#include "face_canvas_test.moc"
