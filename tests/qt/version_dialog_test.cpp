/*
 * Checks the version dialog, first by itself for layout, fonts and frame, then driven by its real
 * form for hovering, clicking and closing. OpenBox joins the dialog to frmVersion with fakes for
 * message boxes and the desktop shell, so a test can send mouse and key events and read what the
 * form asked for. Colours are read from a grabbed picture of the dialog, in the dialog's own
 * coordinates.
 */
#include "qt/version_dialog.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "support/direct_delivery.h"
#include "version/frm_version.h"

using namespace lunacron;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

class FakeMessageBoxes final : public MessageBoxes {
 public:
  std::vector<std::string> shown;
  // Keeps the text only; the second argument is not recorded.
  void Show(const std::string& text, const std::string&) override { shown.push_back(text); }
};

class FakeShell final : public DesktopShell {
 public:
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void ShowHelp(const std::string&) override {}
};

// The dialog driven by its real form, shown on the offscreen screen.
struct OpenBox {
  // The form takes ownership of the dialog, so a plain pointer is saved before the move. The fakes
  // are declared ahead of the form and so outlive it when the box is destroyed.
  OpenBox() {
    auto owned = std::make_unique<VersionDialog>();
    dialog = owned.get();
    form = std::make_unique<frmVersion>(std::move(owned), delivery, boxes, shell,
                                        MakerAddresses{"https://maker.test/", "help@maker.test"},
                                        [this] { ++unloads; });
    form->Load();
    form->SHOWVERSION("ルナクロン", 0);
  }
  template <class W = QWidget>
  W* Child(const char* name) const {
    return dialog->findChild<W*>(name);
  }
  QPoint CentreOf(const char* name) const { return Child(name)->geometry().center(); }
  bool Bold(const char* name) const { return Child(name)->font().bold(); }
  QColor PixelAt(int x, int y) const { return dialog->grab().toImage().pixelColor(x, y); }

  lunacron::fakes::DirectDelivery delivery;
  FakeMessageBoxes boxes;
  FakeShell shell;
  VersionDialog* dialog = nullptr;
  std::unique_ptr<frmVersion> form;
  int unloads = 0;
};

}  // namespace

class VersionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    VersionDialog probe;
    // There are 1440 twips in an inch, so 96 dots per inch make 15 twips per pixel. Since init()
    // runs before each test, any other scale skips them all.
    if (probe.TwipsPerPixel() != 15) QSKIP("the layout rows are for 96 dots per inch");
  }

  void elementsSitAtTheirTwipsOverFifteen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    // Left, top, width and height in twips / 15.
    QTest::newRow("imgIcon") << "imgIcon" << QRect(36, 4, 96, 96);
    QTest::newRow("lblBeta") << "lblBeta" << QRect(136, 100, 33, 33);
    QTest::newRow("Label3") << "Label3" << QRect(36, 132, 97, 17);
    QTest::newRow("Label2") << "Label2" << QRect(8, 152, 153, 17);
    QTest::newRow("Label1") << "Label1" << QRect(8, 168, 153, 17);
    QTest::newRow("Command1") << "Command1" << QRect(24, 192, 121, 25);
  }
  void elementsSitAtTheirTwipsOverFifteen() {
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    VersionDialog dialog;
    QCOMPARE(dialog.size(), QSize(169, 224));
    QWidget* element = dialog.findChild<QWidget*>(name);
    QVERIFY(element);
    QCOMPARE(element->geometry(), expected);
  }

  void sizedLabelsStayOnTheCentreLine() {
    VersionDialog dialog;
    dialog.SetTitleText("ルナクロン");
    dialog.SetVersionText("Version 1.0.58");
    for (const char* name : {"lblAppName", "lblVersion"}) {
      const QRect r = dialog.findChild<QLabel*>(name)->geometry();
      // The middle of a label times two is 2 * x + width, to be compared with the dialog's width
      // of 169. A label 60 wide at x = 54 gives 168, which passes: whole pixels cannot always
      // centre exactly.
      QVERIFY2(std::abs(2 * r.x() + r.width() - 169) <= 1, name);
    }
    // Fitting the width to the text must not move the labels up or down.
    QCOMPARE(dialog.findChild<QLabel*>("lblAppName")->y(), 104);
    QCOMPARE(dialog.findChild<QLabel*>("lblVersion")->y(), 116);
  }

  void fontsFallBackToTheInstalledLookAlikes() {
    VersionDialog dialog;
    // QFontInfo tells the family really used, while font() tells the one asked for. The test
    // therefore needs these three families installed.
    QCOMPARE(QFontInfo(dialog.findChild<QLabel*>("Label3")->font()).family(), QString("IPAPMincho"));
    QCOMPARE(QFontInfo(dialog.findChild<QLabel*>("lblAppName")->font()).family(), QString("IPAPGothic"));
    QCOMPARE(QFontInfo(dialog.findChild<QLabel*>("Label1")->font()).family(), QString("Liberation Mono"));
    // 11.25 points are 15 pixels at 96 dots per inch: 11.25 * 96 / 72.
    QCOMPARE(dialog.findChild<QLabel*>("Label1")->font().pointSizeF(), 11.25);
  }

  void frameIsRaisedLightTopLeftAndDarkBottomRight() {
    VersionDialog dialog;
    const QImage image = dialog.grab().toImage();
    // Each side is two pixels thick, so both its outer and its inner line are read.
    QCOMPARE(image.pixelColor(80, 0), kWhite);
    QCOMPARE(image.pixelColor(80, 1), kWhite);
    QCOMPARE(image.pixelColor(0, 100), kWhite);
    QCOMPARE(image.pixelColor(1, 100), kWhite);
    QCOMPARE(image.pixelColor(168, 60), kGrey);
    QCOMPARE(image.pixelColor(167, 60), kGrey);
    QCOMPARE(image.pixelColor(80, 220), kGrey);
    QCOMPARE(image.pixelColor(80, 219), kGrey);
    QVERIFY(image.pixelColor(80, 222) != kGrey);  // below the frame
  }

  void hoverAndPressDrawTheLinkBoxes() {
    OpenBox box;
    QVERIFY(QTest::qWaitForWindowExposed(box.dialog));
    // This pixel lies on the top edge of Label2, which starts at (8, 152).
    QVERIFY(box.PixelAt(12, 152) != kWhite);  // hidden at first

    QTest::mouseMove(box.dialog, box.CentreOf("Label2"));
    QVERIFY(box.Bold("Label2"));
    QCOMPARE(box.PixelAt(12, 152), kWhite);  // Line1(0), raised
    // The right edge of Label2 is at 8 + 153 - 1 = 160.
    QCOMPARE(box.PixelAt(160, 160), kGrey);  // Line1(3)

    QTest::mouseMove(box.dialog, box.CentreOf("Label3"));  // changes nothing
    QVERIFY(box.Bold("Label2"));

    QTest::mouseMove(box.dialog, box.CentreOf("Label1"));
    QVERIFY(box.Bold("Label1"));
    QVERIFY(!box.Bold("Label2"));
    // The bottom edge of Label1 is at 168 + 17 - 1 = 184.
    QCOMPARE(box.PixelAt(12, 184), kGrey);  // Line2(1), bottom
    QVERIFY(box.PixelAt(12, 152) != kWhite);

    QTest::mousePress(box.Child("Label1"), Qt::RightButton);
    // While a button is held, light and dark change places: the bottom line goes from grey to
    // white and back on release.
    QCOMPARE(box.PixelAt(12, 184), kWhite);  // sunken
    QTest::mouseRelease(box.Child("Label1"), Qt::RightButton);
    QCOMPARE(box.PixelAt(12, 184), kGrey);
    QVERIFY(box.shell.opened.empty());  // only the left button clicks

    // Unlike Label3, the bare background ends the hover and removes the box.
    QTest::mouseMove(box.dialog, QPoint(4, 140));  // background
    QVERIFY(!box.Bold("Label1"));
    QVERIFY(box.PixelAt(12, 184) != kGrey);
  }

  void linkClicksGoThroughTheShell() {
    OpenBox box;
    QTest::mouseClick(box.Child("Label1"), Qt::LeftButton);
    QTest::mouseClick(box.Child("Label2"), Qt::LeftButton);
    QCOMPARE(box.boxes.shown.size(), std::size_t{1});
    // The mail address is stored without a scheme, so the mailto: prefix is added on the way to
    // the shell.
    QCOMPARE(box.shell.opened, (std::vector<std::string>{"https://maker.test/", "mailto:help@maker.test"}));
  }

  void okClosesOnTheLeftButtonOnly() {
    OpenBox box;
    QVERIFY(QTest::qWaitForWindowExposed(box.dialog));
    QTest::mouseClick(box.Child("Command1"), Qt::RightButton);
    // A right click on OK brings up a message and leaves the dialog open.
    QCOMPARE(box.boxes.shown, (std::vector<std::string>{"Version 9 Strovex改"}));
    QVERIFY(box.dialog->isVisible());
    QTest::mouseClick(box.Child("Command1"), Qt::LeftButton);
    QVERIFY(!box.dialog->isVisible());
    // The form reports its unloading through the callback, exactly once.
    QCOMPARE(box.unloads, 1);
  }

  void escapeEnterAndTheCloseBoxUnload_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // 0 is no key here; it selects the branch that closes the dialog directly.
    QTest::newRow("close box") << 0;
  }
  void escapeEnterAndTheCloseBoxUnload() {
    QFETCH(int, how);
    OpenBox box;
    QVERIFY(QTest::qWaitForWindowExposed(box.dialog));
    if (how == 0) {
      box.dialog->close();
    } else {
      // The key goes to the OK button, yet Esc and Enter must both close the whole dialog.
      QTest::keyClick(box.Child("Command1"), static_cast<Qt::Key>(how));
    }
    QVERIFY(!box.dialog->isVisible());
    QCOMPARE(box.unloads, 1);
    QVERIFY(box.boxes.shown.empty());
  }
};

QTEST_MAIN(VersionDialogTest)
#include "version_dialog_test.moc"
