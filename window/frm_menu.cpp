#include "window/frm_menu.h"

#include <string>

#include "settings/ini_file.h"
#include "window/program.h"
#include "window/settings_keys.h"

namespace lunacron {

frmMenu::frmMenu(Program& program, std::unique_ptr<PopupMenuView> view)
    : program_(program), view_(std::move(view)) {}

void frmMenu::Unload() {
  WriteIni(program_.IniPath, kTaskTraySection, kSettingKey, std::to_string(program_.TraySetting));
}

void frmMenu::PopUpMenu() {}

}  // namespace lunacron
