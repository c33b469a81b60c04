/*
 * Checks the loading of a user's face picture, first from bytes in memory and then from a path.
 * Only a readable picture of exactly the asked size is accepted; anything else comes back as a
 * null image. Paths must also lead to a regular file.
 */
#include "qt/user_picture.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace lunacron;

namespace {

// Encodes in memory, so the decoding rows need no files. The single flat colour leaves JPEG no
// detail to lose, so its row can be compared exactly too.
QByteArray Encoded(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace

class UserPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void decodesOnlyTheRightSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bmp 120") << Encoded(120, 120, "BMP") << true;
    QTest::newRow("jpeg 120") << Encoded(120, 120, "JPEG") << true;
    QTest::newRow("bmp 100") << Encoded(100, 100, "BMP") << false;
    QTest::newRow("bmp 120 x 100") << Encoded(120, 100, "BMP") << false;
    // 20 bytes end inside the BMP headers, which take at least 26.
    QTest::newRow("a header cut short") << Encoded(120, 120, "BMP").left(20) << false;
    QTest::newRow("no picture") << QByteArray("not a picture at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
  }
  void decodesOnlyTheRightSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const QImage image = DecodePictureOfSize(bytes, 120);
    QCOMPARE(!image.isNull(), accepted);
    if (accepted) QCOMPARE(image.pixelColor(60, 60), QColor(10, 20, 30));
  }

  // A FIFO would wait for a writer and a device gives bytes without end: both are refused at once.
  void readsOnlyARegularFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string picture = folder.filePath("useimage1.bmp").toStdString();
    QFile file(QString::fromStdString(picture));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Encoded(120, 120, "BMP"));
    file.close();
    // An ordinary file loads, so the refusals below come from the kind of file and not from the
    // folder or the size.
    QVERIFY(!LoadPictureOfSize(picture, 120).isNull());

    const std::string fifo = folder.filePath("fifo.bmp").toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    QVERIFY(LoadPictureOfSize(fifo, 120).isNull());
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
      // The link has a picture's name, such as zero.bmp, so only what it leads to can give it
      // away.
      const QString link = folder.filePath(QString("%1.bmp").arg(QFileInfo(device).fileName()));
      QVERIFY(QFile::link(device, link));
      QVERIFY(LoadPictureOfSize(link.toStdString(), 120).isNull());
    }
    QVERIFY(LoadPictureOfSize(folder.path().toStdString(), 120).isNull());
    QVERIFY(LoadPictureOfSize(folder.filePath("missing.bmp").toStdString(), 120).isNull());
  }
};

QTEST_MAIN(UserPictureTest)
#include "user_picture_test.moc"
