/*
 * Shows a text in a modal box and returns only when the user has closed it.
 */
#include "qt/qt_message_boxes.h"

#include <QMessageBox>

namespace lunacron {

void QtMessageBoxes::Show(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title.empty() ? "Lunacron" : title),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace lunacron
