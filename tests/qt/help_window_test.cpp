/*
 * Checks the help window against the help page in the program folder and against small pages
 * written to a temporary folder. Some tests drive a HelpWindow directly; others go through
 * QtDesktopShell::ShowHelp and then look the window up among the application's top-level widgets.
 * Between them they cover the page's text and anchors, where a clicked link leads, the message for
 * an absent page, the reuse of one window, and closing without ending the program.
 */
#include "qt/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <string>
#include <vector>

#include "qt/desktop_shell_qt.h"

using namespace lunacron;

namespace {

const QString kShippedPage = QStringLiteral(LUNACRON_PROGRAM_DIR "/lunacron-help.html");

// Finds the windows by type, hidden ones included, because the shell gives the tests no pointer to
// the window it made. The result is a snapshot in a vector of its own.
std::vector<HelpWindow*> HelpWindows() {
  std::vector<HelpWindow*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<HelpWindow*>(widget)) windows.push_back(window);
  }
  return windows;
}

// A file that cannot be opened gives an empty string, so a caller has to check for that before
// trusting a search in the text.
QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Collects the first capture group of each match. Being a set, it counts a target linked from
// several places once.
QSet<QString> Captures(const QString& text, const QString& pattern) {
  QSet<QString> found;
  auto matches = QRegularExpression(pattern).globalMatch(text);
  while (matches.hasNext()) found.insert(matches.next().captured(1));
  return found;
}

// The anchor names that the window's document itself knows.
QSet<QString> DocumentAnchors(const QTextDocument& document) {
  QSet<QString> names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Anchor names are kept in the character format of the text fragments, so each block has to be
    // walked fragment by fragment.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      for (const QString& name : it.fragment().charFormat().anchorNames()) names.insert(name);
    }
  }
  return names;
}

std::string TempPath(const QTemporaryDir& dir, const char* name) { return dir.filePath(name).toStdString(); }

// True only if the file opened and took all the bytes. The file is closed when the function
// returns, so the page can be read straight afterwards.
bool WriteFile(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Receives the links that the window hands to the desktop.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // The desktop services call this slot by its name, "open", so the name must match the one given
  // to setUrlHandler.
  void open(const QUrl& url) { opened.push_back(url); }
};

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function, so that a window left over from one test is not counted by
  // HelpWindows() in the next. Deleting inside the loop is possible because the list does not
  // change with the widgets.
  void cleanup() {
    for (HelpWindow* window : HelpWindows()) delete window;
  }

  // Every caption of both menus, and the files and commands the page explains.
  void shippedPageShowsTheTopic_data() {
    QTest::addColumn<QString>("topic");
    for (const char* caption : {"サイズ",
                                "半分",
                                "標準",
                                "２倍",
                                "ウィンドウを消す",
                                "満ち欠け",
                                "現在の月を反映",
                                "一周する",
                                "月の情報を表示",
                                "設定",
                                "常に前面に表示",
                                "タスクトレイに入れる",
                                "文字盤を線で描く",
                                "月を満ち欠けさせる",
                                "NT",
                                "ヘルプ",
                                "ヘルプファイルを見る",
                                "バージョン情報",
                                "終了",
                                "ルナクロンを表示"}) {
      // The caption serves as row name and as data, so a failure names the missing topic.
      QTest::newRow(caption) << QString(caption);
    }
    for (const char* topic : {"lunacron.ini",
                              "[frmMain]",
                              "[TaskTray]",
                              "NowSize",
                              "AlwaysOnTop",
                              "Mitikake",
                              "UseLineMojiban",
                              "Setting=0",
                              "moondata.dat",
                              "2000/01/07 03",
                              "lunacron-moondata --zone Asia/Tokyo --from 1900 --to 2100 --out moondata.dat",
                              "useimage0",
                              "useimage1",
                              "useimage2",
                              ".bmp",
                              ".jpg",
                              ".gif",
                              "--render",
                              "--moon-info",
                              "--help",
                              "--version",
                              "データの範囲外であるか、データファイル moondata.datが無いために分かりません。",
                              "useimage1 の大きさは 120 ドット（ピクセル）四方にしてください。"}) {
      QTest::newRow(topic) << QString(topic);
    }
  }
  void shippedPageShowsTheTopic() {
    QFETCH(QString, topic);
    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    // Searches the text as the window shows it, after parsing, so markup in the file cannot
    // satisfy or hide a match.
    QVERIFY2(window.toPlainText().contains(topic), qPrintable(topic));
  }

  void shippedPageIsLaidOutAsAWindow() {
    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    QCOMPARE(window.windowTitle(), QString("Lunacron ヘルプ"));
    QVERIFY(window.isWindow());
    QVERIFY(window.isVisible());
    QVERIFY(window.width() >= 600 && window.height() >= 500);
    QVERIFY(window.toPlainText().startsWith("ルナクロン ヘルプ"));
  }

  // Every in-page link has its target, both in the file and in what the window parsed.
  void pageLinksAllResolve() {
    const QString html = ReadText(kShippedPage);
    QVERIFY(!html.isEmpty());
    // Only links that start with # are collected; links leading outside the page are not part of
    // this check.
    const QSet<QString> links = Captures(html, "href=\"#([^\"]*)\"");
    const QSet<QString> targets = Captures(html, "\\b(?:id|name)=\"([^\"]*)\"");
    // Without a lower limit, a pattern that matched nothing would leave the loop below empty and
    // the test would pass.
    QVERIFY(links.size() >= 10);  // the table of contents

    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    const QSet<QString> parsed = DocumentAnchors(*window.document());
    for (const QString& link : links) {
      QVERIFY2(targets.contains(link), qPrintable("no element with id " + link));
      // An id in the file does not prove that the text document kept it as an anchor, so both sets
      // are asked.
      QVERIFY2(parsed.contains(link), qPrintable("no anchor in the document for " + link));
    }
  }

  void anchorLinkScrollsToItsSection() {
    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    // The page must be laid out in a shown window before scroll positions mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.verticalScrollBar()->value(), 0);
    const QString page = window.toPlainText();
    // Emitting the signal stands for a click, so the test needs no position of the link on the
    // screen.
    emit window.anchorClicked(QUrl("#files"));
    const int atLastSection = window.verticalScrollBar()->value();
    QVERIFY(atLastSection > 0);
    // The same text as before shows that the link scrolled the page and did not load another one.
    QCOMPARE(window.toPlainText(), page);
    emit window.anchorClicked(QUrl("#contents"));
    // The contents lie below the top of the page and above the files section, so the value must
    // fall strictly between 0 and the one measured before.
    QVERIFY(window.verticalScrollBar()->value() > 0);
    QVERIFY(window.verticalScrollBar()->value() < atLastSection);
  }

  void outsideLinksGoToTheDesktop() {
    LinkCatcher catcher;
    // The file scheme is caught too. If the window did pass on a file link, it would appear in the
    // list instead of going unnoticed.
    for (const char* scheme : {"https", "mailto", "file"})
      QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    const QString before = window.toPlainText();
    emit window.anchorClicked(QUrl("https://maker.test/"));
    emit window.anchorClicked(QUrl("mailto:help@maker.test"));
    emit window.anchorClicked(QUrl("file:///etc/passwd"));
    // This comes before the comparisons because a failing QCOMPARE returns at once and would leave
    // the handlers registered for later tests.
    for (const char* scheme : {"https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    // The order of the clicks is kept, and the file link is absent from the list.
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl("https://maker.test/"), QUrl("mailto:help@maker.test")}));
    QCOMPARE(window.toPlainText(), before);
  }

  void missingPageSaysSoWithItsPath() {
    QTemporaryDir dir;
    // The folder is new and empty, so this path names no file until WriteFile makes one below.
    const std::string path = TempPath(dir, "lunacron-help.html");
    QtDesktopShell shell;
    shell.ShowHelp(path);
    const auto windows = HelpWindows();
    QCOMPARE(windows.size(), std::size_t{1});
    QVERIFY(windows[0]->isVisible());
    QCOMPARE(windows[0]->toPlainText(), "ヘルプファイルが見つかりません: " + QString::fromStdString(path));

    // Once the file is there, asking again shows it.
    QVERIFY(WriteFile(path, "<p>目次</p>"));
    windows[0]->close();
    shell.ShowHelp(path);
    // The old pointer is still valid here: closing only hid the window, and the second request
    // loaded the page again instead of keeping the message.
    QCOMPARE(windows[0]->toPlainText(), QString("目次"));
  }

  void secondRequestReusesTheWindow() {
    QTemporaryDir dir;
    const std::string first = TempPath(dir, "first.html");
    const std::string second = TempPath(dir, "second.html");
    QVERIFY(WriteFile(first, "<p>一</p>"));
    QVERIFY(WriteFile(second, "<p>二</p>"));
    QtDesktopShell shell;
    shell.ShowHelp(first);
    HelpWindow* window = HelpWindows().at(0);
    window->verticalScrollBar()->setValue(0);

    shell.ShowHelp(first);
    // Comparing pointers proves that it is the same window object, and the length of the list
    // proves that no second one was made.
    QCOMPARE(HelpWindows(), std::vector<HelpWindow*>{window});
    QVERIFY(window->isVisible());

    // A closed window must come back through the same request, still as the only one.
    window->close();
    QVERIFY(!window->isVisible());
    shell.ShowHelp(first);
    QCOMPARE(HelpWindows(), std::vector<HelpWindow*>{window});
    QVERIFY(window->isVisible());

    shell.ShowHelp(second);
    QCOMPARE(HelpWindows(), std::vector<HelpWindow*>{window});
    QCOMPARE(window->toPlainText(), QString("二"));
  }

  // Esc and the close box hide the window; neither ends the program, even where
  // the last window's closing would.
  void closingNeverEndsTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("close box") << false;
  }
  void closingNeverEndsTheProgram() {
    QFETCH(bool, byKey);
    // An exit code that an ordinary quit, which gives 0, cannot produce. It tells which of the two
    // ended the event loop.
    constexpr int kStillRunning = 7;
    constexpr int kGraceMs = 300;
    HelpWindow window;
    window.ShowPage(kShippedPage.toStdString());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setQuitOnLastWindowClosed(true);
    // Runs as soon as exec() below starts the event loop, so the window closes while the program
    // is really running.
    QTimer::singleShot(0, &window, [&window, byKey] {
      if (byKey) {
        QTest::keyClick(&window, Qt::Key_Escape);
      } else {
        window.close();
      }
    });
    // If closing quits the program, exec() returns 0 before these 300 ms are over. Otherwise this
    // timer ends the loop with 7.
    QTimer::singleShot(kGraceMs, qApp, [] { QCoreApplication::exit(kStillRunning); });
    const int result = QApplication::exec();
    // Set back before the checks, since a failing check leaves the function at once.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(!window.isVisible());
    QCOMPARE(result, kStillRunning);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
