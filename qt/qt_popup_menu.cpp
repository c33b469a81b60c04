/*
 * Turns a tree of menu entries into a QMenu, runs it at the pointer and returns the id of the
 * chosen command. The ids travel as action data, and submenus are filled by recursion and owned by
 * their parent menu.
 */
#include "qt/qt_popup_menu.h"

#include <QCursor>
#include <QMenu>

namespace lunacron {
namespace {

void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntry::Kind::Separator:
        menu.addSeparator();
        break;
      case MenuEntry::Kind::Submenu:
        AddEntries(*menu.addMenu(QString::fromStdString(entry.caption)), entry.children);
        break;
      case MenuEntry::Kind::Command: {
        QAction* action = menu.addAction(QString::fromStdString(entry.caption));
        action->setData(entry.id);
        // Checkable comes first, because Qt ignores setChecked on an action that is not checkable.
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        if (entry.isDefault) menu.setDefaultAction(action);
        break;
      }
    }
  }
}

}  // namespace

std::optional<int> QtPopupMenu::PopUp(const std::vector<MenuEntry>& entries) {
  QMenu menu;
  AddEntries(menu, entries);
  const QAction* chosen = menu.exec(QCursor::pos());
  // exec() gives null when the menu is dismissed without a choice.
  if (!chosen || !chosen->data().isValid()) return std::nullopt;
  return chosen->data().toInt();
}

}  // namespace lunacron
