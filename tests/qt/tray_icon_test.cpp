#include <QtTest>
#include <memory>
#include <vector>

#include "qt/qt_tray_icon.h"

using namespace lunacron;

namespace {

class RecordingEvents final : public TrayEvents {
 public:
  std::vector<int> messages;
  int ticks = 0;
  void MouseMove(int message) override { messages.push_back(message); }
  void Timer1Tick() override { ++ticks; }
};

QImage IconImage(const QSystemTrayIcon& icon) {
  return icon.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TrayIconTest : public QObject {
  Q_OBJECT

 private slots:
  void activationReasonsBecomeMessageNumbers_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("message");  // 0: no notification
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 0x202;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0x203;
    QTest::newRow("right button") << int(QSystemTrayIcon::Context) << 0x204;
    QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << 0;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 0;
  }
  void activationReasonsBecomeMessageNumbers() {
    QFETCH(int, reason);
    QFETCH(int, message);
    QtTrayIcon view;
    RecordingEvents events;
    view.SetEvents(&events);
    emit const_cast<QSystemTrayIcon&>(view.Icon()).activated(QSystemTrayIcon::ActivationReason(reason));
    QVERIFY(events.messages.empty());  // delivered once the activation is done
    QCoreApplication::processEvents();
    QCOMPARE(events.messages, message ? std::vector<int>{message} : std::vector<int>{});
  }

  void notificationsStopWithTheView() {
    RecordingEvents events;
    auto view = std::make_unique<QtTrayIcon>();
    view->SetEvents(&events);
    emit const_cast<QSystemTrayIcon&>(view->Icon()).activated(QSystemTrayIcon::DoubleClick);
    view.reset();
    QCoreApplication::processEvents();
    QVERIFY(events.messages.empty());
  }

  void addAndModifyShowThePhaseIcon() {
    QtTrayIcon view;
    view.Add(5, "");
    QVERIFY(view.Icon().isVisible());
    QCOMPARE(IconImage(view.Icon()), QtTrayIcon::PhaseIconPicture(5));
    view.Modify(12, "");
    QCOMPARE(IconImage(view.Icon()), QtTrayIcon::PhaseIconPicture(12));
    QVERIFY(view.Icon().toolTip().isEmpty());
    view.Delete();
    QVERIFY(!view.Icon().isVisible());
  }

  void timerTicksTheForm() {
    QtTrayIcon view;
    RecordingEvents events;
    view.SetEvents(&events);
    view.Timer1().Start(10);
    QTRY_COMPARE(events.ticks, 1);
  }

  void noTrayHostOffscreen() { QVERIFY(!QtTrayIcon().Available()); }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
