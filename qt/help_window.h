#pragma once

#include <QString>
#include <QTextBrowser>
#include <string>

class QKeyEvent;
class QUrl;

namespace lunacron {

// The program's help: a top-level browser of one HTML page. Links within the page
// jump to their anchors; web and mail links go to the desktop's own programs.
// Closing only hides the window, and it never counts towards the program's end.
class HelpWindow final : public QTextBrowser {
 public:
  HelpWindow();

  // Shows the page at this path, or a message naming the path when it cannot be
  // read, and brings the window to the front. The open page is kept as it is
  // when the same path is asked for again while the window shows.
  void ShowPage(const std::string& pagePath);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LoadPage(const QString& path);
  void FollowLink(const QUrl& url);

  QString path_;
};

}  // namespace lunacron
