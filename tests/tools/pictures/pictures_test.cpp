/*
 * Tests the program's built-in pictures both as committed files in the assets folder and as the
 * images the program hands out. The files' headers and palettes are read byte by byte, while the
 * images are probed pixel by pixel for the moon's disc, the numerals, the phases and the
 * transparency. The last test ties the two ends together: it draws everything again from the
 * photograph and wants the same bytes. Tests with a matching _data function run once for each row
 * it adds.
 */
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

#include "assets/builtin_pictures.h"
#include "tools/pictures/dial_geometry.h"
#include "tools/pictures/disc_pixels.h"
#include "tools/pictures/generate.h"
#include "tools/pictures/moon_map.h"
#include "tools/pictures/phase_icons.h"

using namespace lunacron;
using namespace lunacron::pictures;

namespace {

const QString kAssets = QStringLiteral(LUNACRON_SOURCE_DIR "/assets/");
const QString kMap =
    QStringLiteral(LUNACRON_SOURCE_DIR "/tools/pictures/input/moon-clementine-2700x1350.jpg");
const QString kSheet = QStringLiteral(LUNACRON_SOURCE_DIR "/docs/pictures.png");

// An unreadable file gives an empty array. The header readers below index without a length check,
// so they need a file that was really read.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the value together from the highest byte down, so the result does not depend on the
// machine's byte order: the bytes 2C 01 give 0x01 << 8 | 0x2C = 300. The range at to at + width -
// 1 must lie inside the array.
quint32 Little(const QByteArray& bytes, int at, int width) {
  quint32 value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<quint8>(bytes[at + i]);
  return value;
}

// The fields of a Windows bitmap's file and info headers that matter here.
struct BmpHeader {
  quint32 width, height, bitCount, compression, coloursUsed;
};
// The offsets count from the start of the file: the file header takes 14 bytes, and the info
// header's width follows 4 bytes into the next one, at 18.
BmpHeader ReadBmpHeader(const QByteArray& bytes) {
  return {Little(bytes, 18, 4), Little(bytes, 22, 4), Little(bytes, 28, 2), Little(bytes, 30, 4),
          Little(bytes, 46, 4)};
}

// Equal channels from 50 up: (90, 90, 90) passes, while any tint or a near-black fails. The grey
// of the picture's corners passes as well, so the answer means photograph only where that grey is
// not expected.
bool IsMoonGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 50; }

int OpaqueInRow(const QImage& icon, int row) {
  int count = 0;
  for (int column = 0; column < icon.width(); ++column) count += qAlpha(icon.pixel(column, row)) == 255;
  return count;
}

// Ignores the alpha, so a clear pixel stored as zero is black too; LitPixels therefore asks for
// full opacity as well.
bool IsBlack(QRgb c) { return (c & 0xffffffu) == 0; }

// Lit pixels of a phase icon in the columns [first, last].
int LitPixels(const QImage& icon, int first, int last) {
  int lit = 0;
  for (int row = 0; row < icon.height(); ++row) {
    for (int column = first; column <= last; ++column) {
      const QRgb c = icon.pixel(column, row);
      lit += qAlpha(c) == 255 && !IsBlack(c);
    }
  }
  return lit;
}

// A disc pixel is on the rim when one of its four direct neighbours is outside; diagonal ones do
// not count. At the icon's border this asks InPhaseIconDisc about column or row -1 or 16, which it
// has to answer as outside.
bool OnDiscRim(int column, int row) {
  return InPhaseIconDisc(column, row) &&
         (!InPhaseIconDisc(column - 1, row) || !InPhaseIconDisc(column + 1, row) ||
          !InPhaseIconDisc(column, row - 1) || !InPhaseIconDisc(column, row + 1));
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void facePictures_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("discPixels");  // the re-lit disc's pixel count for that size
    QTest::newRow("60") << 0 << 60 << 746;
    QTest::newRow("120") << 1 << 120 << 2888;
    QTest::newRow("240") << 2 << 240 << 11424;
  }

  void facePictures() {
    QFETCH(int, k);
    QFETCH(int, size);
    QFETCH(int, discPixels);
    // Read from the file itself, since a loaded QImage no longer tells how the bitmap was stored.
    const BmpHeader header = ReadBmpHeader(ReadAll(kAssets + FaceFileName(k)));
    QCOMPARE(header.width, quint32(size));
    QCOMPARE(header.height, quint32(size));
    QCOMPARE(header.bitCount, 8u);
    QCOMPARE(header.compression, 0u);
    QCOMPARE(header.coloursUsed, 256u);

    const QImage face = BuiltInFacePicture(k);
    QCOMPARE(face.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
      QCOMPARE(face.pixel(corner), qRgb(198, 198, 198));
    }
    // Every re-lit pixel is photograph, and the photograph's edge is where the disc begins.
    int disc = 0;
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        if (!IsRelitDiscPixel(size, column, row)) continue;
        ++disc;
        QVERIFY2(IsMoonGrey(face.pixel(column, row)), qPrintable(QString("(%1, %2)").arg(column).arg(row)));
      }
    }
    QCOMPARE(disc, discPixels);
    // The photograph spans the middle half of the picture. For size 120 the probes run along row
    // 59: columns 30 and 89 are moon, 29 and 91 are not, and above and below it rows 29 and 90 are
    // not.
    const int middle = size / 2 - 1;
    QVERIFY(IsRelitDiscPixel(size, size / 4, middle) && IsMoonGrey(face.pixel(size / 4, middle)));
    QVERIFY(IsMoonGrey(face.pixel(3 * size / 4 - 1, middle)));
    QVERIFY(!IsMoonGrey(face.pixel(size / 4 - 1, middle)));
    QVERIFY(!IsMoonGrey(face.pixel(3 * size / 4 + 1, middle)));
    QVERIFY(!IsMoonGrey(face.pixel(middle, size / 4 - 1)));
    QVERIFY(!IsMoonGrey(face.pixel(middle, 3 * size / 4)));
  }

  void numeralsRunClockwiseFromTheTop_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("60") << 0;
    QTest::newRow("120") << 1;
    QTest::newRow("240") << 2;
  }

  void numeralsRunClockwiseFromTheTop() {
    // Each month's numeral shows its light figure at (m - 1) x 30 degrees; the gaps halfway
    // between the numerals at the same radius hold none of that colour.
    QFETCH(int, k);
    const QImage face = BuiltInFacePicture(k);
    const DialGeometry dial = DialGeometryFor(face.width());
    // Searches a square around the numeral's place for one pixel of the light figure. The reach is
    // cut to whole pixels, so 4.7 looks from -4 to 4, and a reach of 0 looks at a single pixel.
    const auto figureNear = [&](double degrees, double reach) {
      const QPointF at = dial.At(dial.numeralRadius, degrees);
      for (int dy = -static_cast<int>(reach); dy <= reach; ++dy) {
        for (int dx = -static_cast<int>(reach); dx <= reach; ++dx) {
          const QRgb c = face.pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
          // Mostly the light figure (255, 250, 232) rather than its gold edge (214, 170, 48).
          if (qRed(c) > 225 && qGreen(c) > 205 && qBlue(c) > 150 && qBlue(c) + 10 < qRed(c)) return true;
        }
      }
      return false;
    };
    for (int month = 1; month <= 12; ++month) {
      QVERIFY2(figureNear(DialGeometry::MonthAngle(month), dial.numeralHeight / 4),
               qPrintable(QString::number(month)));
    }
    // Month 5 stands at 120 degrees and month 6 at 150, so 135 is the middle of the gap.
    QVERIFY(!figureNear(135, 0));  // the grass between 5 and 6
  }

  void phaseIconsShareTheDiscAndTheSixteenColours() {
    const QList<QRgb> sixteen = StandardSixteenColours();
    QCOMPARE(QImage(kAssets + PhaseMaskFileName()).depth(), 1);
    for (int index = 0; index < kPhaseIconCount; ++index) {
      const QByteArray bytes = ReadAll(kAssets + PhaseIconFileName(index));
      const BmpHeader header = ReadBmpHeader(bytes);
      QCOMPARE(header.bitCount, 4u);
      QCOMPARE(header.coloursUsed, 16u);
      // The colour table begins after the 14-byte file header and the 40-byte info header, with 4
      // bytes an entry. Blue, green and red come in that order, so the lowest three bytes read as
      // 0xRRGGBB and compare directly with a QRgb without its alpha.
      for (int i = 0; i < 16; ++i) QCOMPARE(Little(bytes, 54 + 4 * i, 3), sixteen[i] & 0xffffffu);

      const QImage icon = PhaseIcon(index);
      QCOMPARE(icon.size(), QSize(16, 16));
      QCOMPARE(icon.format(), QImage::Format_ARGB32);
      int opaque = 0;
      for (int row = 0; row < 16; ++row) {
        QCOMPARE(OpaqueInRow(icon, row), kPhaseIconRowWidths[row]);
        opaque += OpaqueInRow(icon, row);
        for (int column = 0; column < 16; ++column) {
          const QRgb c = icon.pixel(column, row);
          // The transparency must follow the disc exactly, so that every phase has the same
          // outline.
          QCOMPARE(qAlpha(c) == 255, InPhaseIconDisc(column, row));
          if (qAlpha(c) == 0) continue;
          QVERIFY(sixteen.contains(c | 0xff000000u));
          // Black, grey, light grey or white only.
          QVERIFY(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
        }
      }
      QCOMPARE(opaque, 188);
    }
  }

  void phaseIconsShowThePhase() {
    // The two ends of the cycle are the same new moon: wholly dark, yet still opaque over the
    // disc.
    QCOMPARE(PhaseIcon(0), PhaseIcon(16));
    QCOMPARE(LitPixels(PhaseIcon(0), 0, 15), 0);
    // Waxing: lit from the right, growing towards the full moon; waning: shrinking to the left.
    for (int index = 1; index <= 7; ++index)
      QVERIFY(LitPixels(PhaseIcon(index), 0, 15) > LitPixels(PhaseIcon(index - 1), 0, 15));
    // The full moon, index 8, is left out of both runs because its black rim counts as unlit. The
    // growing run stops at 7 and the shrinking one starts by comparing 10 with 9.
    for (int index = 10; index <= 16; ++index)
      QVERIFY(LitPixels(PhaseIcon(index), 0, 15) < LitPixels(PhaseIcon(index - 1), 0, 15));
    // Up to the first quarter the left half stays dark, and from the last quarter on the right
    // half does.
    for (int index = 1; index <= 4; ++index) QCOMPARE(LitPixels(PhaseIcon(index), 0, 7), 0);
    for (int index = 12; index <= 15; ++index) QCOMPARE(LitPixels(PhaseIcon(index), 8, 15), 0);
    // The thinnest crescents still show at the limb.
    QVERIFY(LitPixels(PhaseIcon(1), 8, 15) > 0);
    QVERIFY(LitPixels(PhaseIcon(15), 0, 7) > 0);
    // The disc's 188 pixels split evenly at column 8, so a half that is fully lit has 94 of them.
    // Between a quarter and the full moon that half must have no black rim.
    const int half = 188 / 2;
    for (int index = 5; index <= 7; ++index) QCOMPARE(LitPixels(PhaseIcon(index), 8, 15), half);
    for (int index = 9; index <= 11; ++index) QCOMPARE(LitPixels(PhaseIcon(index), 0, 7), half);

    // The full moon lit inside a black rim; first quarter the right half, last quarter its mirror.
    const QImage first = PhaseIcon(4);
    const QImage last = PhaseIcon(12);
    const QImage full = PhaseIcon(8);
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 16; ++column) {
        if (!InPhaseIconDisc(column, row)) continue;
        QCOMPARE(IsBlack(full.pixel(column, row)), OnDiscRim(column, row));
        QCOMPARE(IsBlack(first.pixel(column, row)), column < 8);
        QCOMPARE(IsBlack(last.pixel(column, row)), column >= 8);
      }
    }
  }

  void programIconHasBothSizes() {
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32}) {
      QVERIFY(icon.availableSizes().contains(QSize(size, size)));
      // Converted so that the pixels read below carry an alpha, whatever format the pixmap gives.
      const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(size, size));
      QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
      QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
      bool gold = false;
      for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
          const QRgb c = image.pixel(column, row);
          // Strong red and green with little blue: the numerals' gold edge (214, 170, 48) would
          // pass, a grey never does.
          gold = gold || (qRed(c) > 180 && qGreen(c) > 130 && qBlue(c) < 80);
        }
      }
      QVERIFY(gold);
    }
  }

  void noDataPatchesAreFilledAndPolarShadowsKept() {
    // A 40 x 20 map of grey 100 with a black patch at the equator and a black pixel near a pole.
    constexpr int kWidth = 40;
    constexpr int kHeight = 20;
    std::vector<float> grey(kWidth * kHeight, 100.0f);
    for (int row = 9; row <= 11; ++row) {
      // The pixels lie row by row, so row 9, column 18 is element 9 * 40 + 18 = 378.
      for (int column = 18; column <= 21; ++column) grey[row * kWidth + column] = 0;
    }
    grey[0 * kWidth + 5] = 0;
    const MoonMap raw(kWidth, kHeight, grey);
    // Everything around the patch is 100, so any averaging of good neighbours gives 100 again. The
    // dark pixel in the top row must not be marked at all, since black near a pole can be real
    // shadow.
    const MoonMap filled = FillPixels(raw, NoDataPixels(raw));
    for (int row = 9; row <= 11; ++row) {
      for (int column = 18; column <= 21; ++column) QCOMPARE(filled.At(column, row), 100.0f);
    }
    QCOMPARE(filled.At(5, 0), 0.0f);
  }

  void aFolderThatCannotBeMadeIsNamed() {
    QTemporaryDir temporary;
    // A plain file stands where the folder's parent should be, so the folder cannot be created.
    // The name reported must be the folder's, not that of a picture inside it.
    QFile file(temporary.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString folder = temporary.filePath("file/assets");
    QString failed;
    QVERIFY(!WriteBuiltInPictures({}, folder, failed));
    QCOMPARE(failed, folder);
  }

  void regeneratingGivesTheCommittedFiles() {
    const MoonMap map = MoonMap::Load(kMap);
    QVERIFY(!map.IsEmpty());
    QTemporaryDir temporary;
    // The assets folder does not exist yet: writing makes it, with its parent.
    const QDir out(temporary.filePath("new/assets"));
    QString failed;
    const BuiltInPictures pictures = DrawBuiltInPictures(map);
    QVERIFY(WriteBuiltInPictures(pictures, out.path(), failed));
    // Collects the names through the same functions the program uses, so a picture added to the
    // set under a new function has to be added here too.
    QStringList names;
    for (int k = 0; k < 3; ++k) names << FaceFileName(k);
    for (int i = 0; i < kPhaseIconCount; ++i) names << PhaseIconFileName(i);
    names << PhaseMaskFileName() << ProgramIconFileName(0) << ProgramIconFileName(1);
    for (const QString& name : names) {
      QVERIFY2(ReadAll(out.filePath(name)) == ReadAll(kAssets + name), qPrintable(name));
    }
    const QString sheet = out.filePath("sheet.png");
    // The comparison is of the encoded PNG, so it depends on the compressor as well as on the
    // pixels.
    QVERIFY(SavePicture(DrawContactSheet(pictures), sheet, "PNG"));
    QVERIFY(ReadAll(sheet) == ReadAll(kSheet));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
