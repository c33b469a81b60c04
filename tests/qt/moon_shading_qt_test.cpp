/*
 * Checks the moon shading on a real canvas, where ShadeMoon can work point by point or through a
 * bitmap. Both ways must give the same face layer, and that layer must equal one worked out here
 * from the disc rows and the light factor. The shading reads from the source picture and writes to
 * the canvas, so shading again starts afresh instead of darkening the last result.
 */
#include <QtTest>

#include "moon/moon_shading.h"
#include "qt/face_canvas.h"
#include "qt/image_pixels.h"
#include "settings/size_class.h"

using namespace lunacron;

namespace {

// A face picture of distinct colours.
QImage Picture(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    // Neighbouring pixels differ, so a pixel taken from the wrong place shows up. For example x =
    // 10, y = 20 gives red 60, green 50 and blue 30.
    for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(y * 3 % 256, x * 5 % 256, (x + y) % 256));
  }
  return image;
}

int SizeClass(int size) { return SizeClassOfFace(size).value_or(1); }

// The face layer after shading a canvas that shows the picture with a mark outside the disc.
QImage Shaded(const QImage& picture, std::initializer_list<double> fractions, bool perPoint,
              int* paints = nullptr) {
  const int size = picture.width();
  FaceCanvas canvas(size);
  canvas.SetFaceLayer(picture);
  // With persistent drawing on, the green mark goes into the face layer, so it must still be there
  // after the shading.
  canvas.SetPersistentDrawing(true);
  canvas.SetPixel({3, 4}, kGreen);
  canvas.SetPersistentDrawing(false);
  if (paints) canvas.SetPaintHandler([paints] { ++*paints; });
  // Wraps the picture without the mark; only the canvas holds it.
  const ImagePixels source(picture);
  for (double f : fractions) ShadeMoon(source, canvas, canvas, f, perPoint, SizeClass(size));
  canvas.PaintPending();  // the window paints once the shading is done
  return canvas.FaceLayer();
}

}  // namespace

class MoonShadingTest : public QObject {
  Q_OBJECT

 private slots:
  void bothPathsGiveTheSameLayer_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("f");
    for (int size : {60, 120, 240}) {
      for (double f : {0.0, 0.1, 0.25, 0.5, 0.51, 0.75, 1.0}) {
        QTest::addRow("%d at %.2f", size, f) << size << f;
      }
    }
  }
  void bothPathsGiveTheSameLayer() {
    QFETCH(int, size);
    QFETCH(double, f);
    const QImage picture = Picture(size);
    const QImage points = Shaded(picture, {f}, true);
    const QImage bitmap = Shaded(picture, {f}, false);
    QCOMPARE(points, bitmap);
    QCOMPARE(points.pixel(3, 4) & 0xffffffu, 0x00ff00u);
    // Every pixel is the picture's, shaded inside the disc.
    const PixelWords source = PixelWordsOf(picture);
    QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    expected.setPixel(3, 4, qRgb(0, 255, 0));
    // Walks the disc row by row, both end columns included. Pixels outside keep the colour of the
    // picture, apart from the green mark.
    for (const DiscRow& row : DiscRows(size)) {
      for (int j = row.firstColumn; j <= row.lastColumn; ++j) {
        // Pixel words lie row after row, so column j of a row is at row * size + j.
        const std::uint32_t word = source.words[static_cast<std::size_t>(row.row * size + j)];
        expected.setPixel(j, row.row,
                          0xff000000u | ShadeWord(word, LightFactor(f, DiscPosition(row, j, size))));
      }
    }
    QCOMPARE(bitmap, expected);
  }

  void shadingAThenBIsShadingB() {
    for (bool perPoint : {false, true}) {
      const QImage picture = Picture(240);
      // If shading built on its own result, 0.2 followed by 0.9 would differ from 0.9 alone.
      QCOMPARE(Shaded(picture, {0.2, 0.9}, perPoint), Shaded(picture, {0.9}, perPoint));
    }
  }

  void repaintsAtTheEnd() {
    for (bool perPoint : {false, true}) {
      int paints = 0;
      Shaded(Picture(120), {0.3}, perPoint, &paints);
      QVERIFY(paints >= 1);
    }
  }

  void pictureOfAnotherSizeLeavesTheLayer() {
    for (bool perPoint : {false, true}) {
      FaceCanvas canvas(240);
      const QImage face = Picture(240);
      canvas.SetFaceLayer(face);
      int paints = 0;
      canvas.SetPaintHandler([&] { ++paints; });
      // A 200 pixel picture does not fit the 240 pixel canvas: the layer must stay as it was, and
      // the handler must still run.
      ShadeMoon(ImagePixels(Picture(200)), canvas, canvas, 0.3, perPoint, 1);
      canvas.PaintPending();
      QCOMPARE(canvas.FaceLayer(), face);
      QVERIFY(paints >= 1);
    }
  }
};

QTEST_MAIN(MoonShadingTest)
#include "moon_shading_qt_test.moc"
