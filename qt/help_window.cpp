/*
 * Loads one HTML file into a text browser and decides what a click on a link does. ShowPage calls
 * LoadPage only when the window is hidden or the path differs from path_. The browser's own link
 * handling is switched off, so clicks come through anchorClicked to FollowLink, which scrolls,
 * hands the address to the desktop or ignores it.
 */
#include "qt/help_window.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextDocument>
#include <QUrl>

namespace lunacron {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kPageMargin = 12;

const char kTitle[] = "Lunacron ヘルプ";
const char kNotFound[] = "ヘルプファイルが見つかりません: ";
const char kUnreadable[] = "ヘルプファイルを読めません: ";

QString MessagePage(const char* message, const QString& path) {
  return "<p>" + QString(message).toHtmlEscaped() + path.toHtmlEscaped() + "</p>";
}

// Links that leave the page and may go to the desktop.
bool IsOutsideLink(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName("helpWindow");
  setWindowTitle(kTitle);
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(kWidth, kHeight);
  document()->setDocumentMargin(kPageMargin);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
}

void HelpWindow::ShowPage(const std::string& pagePath) {
  const QString path = QString::fromStdString(pagePath);
  // path_ is recorded even when a load fails, so a visible "not found" message stays until the
  // window is closed or another path is asked for.
  if (!isVisible() || path != path_) LoadPage(path);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void HelpWindow::LoadPage(const QString& path) {
  path_ = path;
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    setHtml(MessagePage(kNotFound, path));
  } else if (!file.open(QIODevice::ReadOnly)) {
    setHtml(MessagePage(kUnreadable, path));
  } else {
    setHtml(QString::fromUtf8(file.readAll()));
    // Relative names inside the page, such as pictures, are resolved against the page's own
    // folder.
    document()->setBaseUrl(QUrl::fromLocalFile(path));
  }
  moveCursor(QTextCursor::Start);
}

void HelpWindow::FollowLink(const QUrl& url) {
  // A link such as "#moon" is relative with an empty path, so only its fragment is used. A
  // relative link to another file matches neither branch and does nothing.
  if (url.isRelative() && url.path().isEmpty()) {
    scrollToAnchor(url.fragment());
  } else if (IsOutsideLink(url)) {
    // A failure to open is not reported, like the version box's links.
    QDesktopServices::openUrl(url);
  }
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace lunacron
