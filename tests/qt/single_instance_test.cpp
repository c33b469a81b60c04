/*
 * Checks that one settings file allows one running clock. HandOverOrListen returns false when this
 * instance becomes the listener, and true when another one already listens and has been told to
 * come forward. The socket path depends on the settings file, so different files give independent
 * clocks.
 */
#include "app/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace lunacron;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    // Has to be set before the tests ask for socket paths, so that the sockets land in the
    // temporary folder.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }

  void oneSettingsFileOneClock() {
    const std::string ini = (runtime_.path() + "/a/lunacron.ini").toStdString();
    int cameForward = 0;
    SingleInstance first(ini);
    QVERIFY(!first.HandOverOrListen([&] { ++cameForward; }));
    QVERIFY(first.SocketPath().startsWith(runtime_.path() + "/lunacron-"));
    // The same file by another path is the same file.
    SingleInstance second((runtime_.path() + "/a/../a/lunacron.ini").toStdString());
    QCOMPARE(second.SocketPath(), first.SocketPath());
    // The second start waits for the answer, which this thread's event loop gives: ask from another.
    QVERIFY(HandsOver(second));
    QTRY_COMPARE(cameForward, 1);
  }

  void anotherSettingsFileRunsBeside() {
    SingleInstance a((runtime_.path() + "/x/lunacron.ini").toStdString());
    SingleInstance b((runtime_.path() + "/y/lunacron.ini").toStdString());
    QVERIFY(a.SocketPath() != b.SocketPath());
    QVERIFY(!a.HandOverOrListen([] {}));
    QVERIFY(!b.HandOverOrListen([] {}));
  }

  void aSocketLeftBehindIsTakenOver() {
    const std::string ini = (runtime_.path() + "/z/lunacron.ini").toStdString();
    SingleInstance probe(ini);
    QFile stale(probe.SocketPath());
    // A plain file now occupies the socket path, and the probe must still end up listening.
    QVERIFY(stale.open(QIODevice::WriteOnly));  // not a socket anyone listens on
    stale.close();
    QVERIFY(!probe.HandOverOrListen([] {}));
    SingleInstance later(ini);
    // A successful hand-over proves that the probe really answers on that path.
    QVERIFY(HandsOver(later));
  }

  void noSettingsFileIsAlone() {
    SingleInstance alone("");
    QVERIFY(!alone.HandOverOrListen([] {}));
  }

 private:
  // Asks from a second thread while this one keeps its event loop running, because the listener
  // answers from that loop. The result is atomic as both threads use it, and -1 means no answer
  // yet. The wait lasts at most 10 seconds, and the thread is joined before the function returns.
  static bool HandsOver(SingleInstance& instance) {
    std::atomic<int> result{-1};
    std::thread asker([&] { result = instance.HandOverOrListen([] {}) ? 1 : 0; });
    const bool answered = QTest::qWaitFor([&] { return result >= 0; }, 10000);
    asker.join();
    return answered && result == 1;
  }

  QTemporaryDir runtime_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
