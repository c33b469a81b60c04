/*
 * Checks the committed desktop icons from two sides. One test reads them from the source tree and
 * looks at their size and transparency; the other draws them again from the moon photograph into a
 * temporary folder and compares the files byte for byte. A change to the drawing code that alters
 * the output therefore needs the icons regenerated with it.
 */
#include "tools/pictures/desktop_icons.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lunacron::pictures;

namespace {

const QString kIcons = QStringLiteral(LUNACRON_SOURCE_DIR "/data/desktop/icons/");
const QString kMap =
    QStringLiteral(LUNACRON_SOURCE_DIR "/tools/pictures/input/moon-clementine-2700x1350.jpg");

// A file that cannot be opened reads as empty, so a missing committed icon shows up as a
// difference from the one just written.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DesktopIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void roundFaceTransparentOutside() {
    for (const int size : kDesktopIconSizes) {
      const QImage icon(kIcons + DesktopIconFileName(size));
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
      for (const QPoint corner :
           {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
      // Opaque across the dial, the edge's middle included.
      for (const QPoint inside : {QPoint(size / 2, size / 2), QPoint(size / 2, 1), QPoint(1, size / 2)})
        QCOMPARE(qAlpha(icon.pixel(inside)), 255);
    }
  }

  void regeneratingGivesTheCommittedFiles() {
    const MoonMap map = MoonMap::Load(kMap);
    // Checked first so that an unreadable photograph fails here and not as a difference in the
    // icons.
    QVERIFY(!map.IsEmpty());
    QTemporaryDir out;
    QString failed;
    QVERIFY(WriteDesktopIcons(map, out.path(), failed));
    for (const int size : kDesktopIconSizes) {
      const QString name = DesktopIconFileName(size);
      QVERIFY2(ReadAll(out.filePath(name)) == ReadAll(kIcons + name), qPrintable(name));
    }
  }
};

QTEST_MAIN(DesktopIconsTest)
#include "desktop_icons_test.moc"
