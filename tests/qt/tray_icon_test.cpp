/*
 * Checks the tray icon view without a real tray, by emitting the icon's own signals and recording
 * what reaches TrayEvents. Activations are delivered through the event loop, so a test must
 * process events before it looks at the record.
 */
#include <QtTest>
#include <memory>
#include <vector>

#include "qt/qt_tray_icon.h"

using namespace lunacron;

namespace {

class RecordingEvents final : public TrayEvents {
 public:
  std::vector<TrayActivation> activations;
  int ticks = 0;
  void Activated(TrayActivation activation) override { activations.push_back(activation); }
  void MinuteTimerTick() override { ++ticks; }
};

// Draws the icon at 16 x 16 in a fixed pixel format, because images of different formats do not
// compare as equal.
QImage IconImage(const QSystemTrayIcon& icon) {
  return icon.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TrayIconTest : public QObject {
  Q_OBJECT

 private slots:
  void activationReasonsBecomeActivations_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("activation");  // -1: no notification
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << int(TrayActivation::kClick);
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << int(TrayActivation::kDoubleClick);
    QTest::newRow("right button") << int(QSystemTrayIcon::Context) << int(TrayActivation::kContextMenu);
    QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << -1;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << -1;
  }
  void activationReasonsBecomeActivations() {
    QFETCH(int, reason);
    QFETCH(int, activation);
    QtTrayIcon view;
    RecordingEvents events;
    view.SetEvents(&events);
    // The view hands out its icon as const, and emitting a signal needs a non-const object.
    emit const_cast<QSystemTrayIcon&>(view.Icon()).activated(QSystemTrayIcon::ActivationReason(reason));
    QVERIFY(events.activations.empty());  // delivered once the activation is done
    QCoreApplication::processEvents();
    // A reason of no interest must leave the list empty; the others must give exactly one entry.
    const std::vector<TrayActivation> expected =
        activation < 0 ? std::vector<TrayActivation>{} : std::vector{TrayActivation(activation)};
    QVERIFY(events.activations == expected);
  }

  void notificationsStopWithTheView() {
    RecordingEvents events;
    auto view = std::make_unique<QtTrayIcon>();
    view->SetEvents(&events);
    emit const_cast<QSystemTrayIcon&>(view->Icon()).activated(QSystemTrayIcon::DoubleClick);
    // The activation is still waiting when the view goes, so processing events afterwards must not
    // deliver it to the recorder.
    view.reset();
    QCoreApplication::processEvents();
    QVERIFY(events.activations.empty());
  }

  void addAndModifyShowThePhaseIcon() {
    QtTrayIcon view;
    view.Add(5, "");
    QVERIFY(view.Icon().isVisible());
    QCOMPARE(IconImage(view.Icon()), QtTrayIcon::PhaseIconPicture(5));
    // Modify swaps the picture of the icon already shown; no second Add is needed.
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
    view.MinuteTimer().Start(10);
    // Keeps the event loop running until the tick arrives or the wait times out.
    QTRY_COMPARE(events.ticks, 1);
  }

  // Expects a platform without a tray, such as Qt's offscreen one.
  void noTrayHostOffscreen() { QVERIFY(!QtTrayIcon().Available()); }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
