#include "window/frm_menu.h"

#include <string>

#include "moon/moon_info.h"
#include "window/frm_main.h"
#include "window/program.h"
#include "window/settings_keys.h"

namespace lunacron {
namespace {

MenuEntry Command(int id, const char* caption) {
  return {MenuEntry::Kind::Command, id, caption, false, false, false, {}};
}

MenuEntry Checked(int id, const char* caption, bool checked) {
  return {MenuEntry::Kind::Command, id, caption, true, checked, false, {}};
}

MenuEntry Submenu(const char* caption, std::vector<MenuEntry> children) {
  return {MenuEntry::Kind::Submenu, -1, caption, false, false, false, std::move(children)};
}

}  // namespace

frmMenu::frmMenu(Program& program, std::unique_ptr<PopupMenuView> view)
    : program_(program), view_(std::move(view)) {}

void frmMenu::Unload() { program_.Write(kTraySetting, program_.TraySetting); }

std::vector<MenuEntry> frmMenu::Entries() const {
  return {
      Submenu("サイズ", {Checked(kSizeHalf, "半分", mnuSize[0]), Checked(kSizeStandard, "標準", mnuSize[1]),
                         Checked(kSizeDouble, "２倍", mnuSize[2])}),
      Command(kUnload, "ウィンドウを消す"),
      MenuEntry{MenuEntry::Kind::Separator, -1, "-", false, false, false, {}},
      Submenu("満ち欠け", {Command(kNowMoon, "現在の月を反映"), Command(kMitikake, "一周する")}),
      Command(kExpMoonDat, "月の情報を表示"),
      Submenu("設定",
              {Checked(kAlwaysOnTop, "常に前面に表示", AlwaysOnTop),
               Checked(kTaskTray, "タスクトレイに入れる", mnuTaskTray),
               Checked(kUseLineMojiban, "文字盤を線で描く", mnuUseLineMojiban),
               Checked(kSetMitikake, "月を満ち欠けさせる", mnuSetMitikake), Checked(kNT, "NT", mnuNT)}),
      Submenu("ヘルプ", {Command(kHelp, "ヘルプファイルを見る"), Command(kVersion, "バージョン情報")}),
      Command(kEnd, "終了"),
  };
}

void frmMenu::PopUpMenu() {
  mnuHide_Click();
  const std::optional<int> chosen = view_->PopUp(Entries());
  // A quit while the menu was open leaves nothing to do.
  if (chosen && program_.LoadedMenu() == this) Choose(*chosen);
}

void frmMenu::Choose(int item) {
  switch (item) {
    case kSizeHalf:
    case kSizeStandard:
    case kSizeDouble:
      return mnuSize_Click(item - kSizeHalf);
    case kUnload:
      return mnuUnload_Click();
    case kNowMoon:
      return mnuNowMoon_Click();
    case kMitikake:
      return mnuMitikake_Click();
    case kExpMoonDat:
      return mnuExpMoonDat_Click();
    case kAlwaysOnTop:
      return AlwaysOnTop_Click();
    case kTaskTray:
      return mnuTaskTray_Click();
    case kUseLineMojiban:
      return mnuUseLineMojiban_Click();
    case kSetMitikake:
      return mnuSetMitikake_Click();
    case kNT:
      return mnuNT_Click();
    case kHelp:
      return mnuHelp_Click();
    case kVersion:
      return mnuVersion_Click();
    case kEnd:
      return mnuEnd_Click();
    default:
      return;
  }
}

void frmMenu::mnuHide_Click() {
  for (int i = 0; i < 3; ++i) mnuSize[static_cast<std::size_t>(i)] = program_.NowSize == i - 1;
}

void frmMenu::mnuSize_Click(int index) {
  program_.NowSize = index - 1;
  program_.Write(kNowSizeSetting, program_.NowSize);
  // Closing the window releases this form too; the program object keeps it until the command ends.
  program_.UnloadMain();
  program_.ShowMain();
}

void frmMenu::mnuUnload_Click() { program_.UnloadMain(); }

void frmMenu::mnuNowMoon_Click() {
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  main->RelightMoon(program_.MoonPhase(program_.Services().clock.Now()));
}

void frmMenu::mnuMitikake_Click() {
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  for (int i = 0; i < kGoAroundFrames; ++i) {
    main->RelightMoon(static_cast<double>(i) / (kGoAroundFrames - 1));
    main->View().Surface().Repaint();
    program_.Services().host.ProcessEvents(kGoAroundFrameMs);
    // The window may have been closed, or closed and opened anew, while events ran.
    if (program_.LoadedMain() != main) break;
  }
}

void frmMenu::mnuExpMoonDat_Click() {
  program_.Services().messages.Show(MoonInfoText(program_.Moon(), program_.Services().clock.Now()));
}

void frmMenu::AlwaysOnTop_Click() {
  AlwaysOnTop = !AlwaysOnTop;
  if (frmMain* main = program_.LoadedMain()) main->View().SetAlwaysOnTop(AlwaysOnTop);
}

void frmMenu::mnuTaskTray_Click() {
  if (mnuTaskTray) {
    mnuTaskTray = false;
    program_.TraySetting = 0;
    program_.UnloadTaskTray();
  } else {
    mnuTaskTray = true;
    program_.TraySetting = 1;
    program_.LoadTaskTray();
  }
}

void frmMenu::ToggleFaceSetting(const ExactFlagSetting& setting, bool& checkMark) {
  // The file decides, never the check mark.
  const bool turnOn = program_.ReadsFalse(setting);
  program_.Write(setting, turnOn);
  checkMark = turnOn;
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  if (turnOn) {
    main->DrawMojiban();
    main->DrawMojiban();
  } else {
    main->ShowFacePicture();
    main->DrawMojiban();
  }
}

void frmMenu::mnuUseLineMojiban_Click() { ToggleFaceSetting(kUseLineMojibanSetting, mnuUseLineMojiban); }

void frmMenu::mnuSetMitikake_Click() { ToggleFaceSetting(kMitikakeSetting, mnuSetMitikake); }

void frmMenu::mnuNT_Click() { mnuNT = !mnuNT; }

void frmMenu::mnuHelp_Click() {
  program_.Services().shell.ShowHelp(program_.Places().sharedData + kHelpPage);
}

void frmMenu::mnuVersion_Click() {
  frmMain* main = program_.LoadedMain();
  VersionForm& version = program_.Version();
  version.SHOWVERSION("ルナクロン", 0);
  if (main) version.ShowFacePicture(main->View().Pictures().Picture(1));
}

void frmMenu::mnuEnd_Click() { program_.Quit(); }

}  // namespace lunacron
