/*
 * Builds the popup menu anew for each opening, runs the chosen command and keeps the check marks
 * in between. PopUpMenu refreshes the marks that can change elsewhere, shows the entries and
 * passes the chosen id to Choose, which calls the matching click handler. The handlers reach the
 * clock window, tray icon, version box and settings through the program object. Some of them close
 * the clock window, and this form with it, so handlers ask for the loaded window and allow for
 * there being none.
 */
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

// The flag before checked tells a toggle that is off from a plain Command, which has both false.
MenuEntry Checked(int id, const char* caption, bool checked) {
  return {MenuEntry::Kind::Command, id, caption, true, checked, false, {}};
}

// A submenu is opened, not chosen, so its id is just a filler.
MenuEntry Submenu(const char* caption, std::vector<MenuEntry> children) {
  return {MenuEntry::Kind::Submenu, -1, caption, false, false, false, std::move(children)};
}

}  // namespace

frmMenu::frmMenu(Program& program, std::unique_ptr<PopupMenuView> view)
    : program_(program), view_(std::move(view)) {}

// Saves the tray flag alone; AlwaysOnTop and mnuNT are written by the clock window's Unload,
// before it unloads this form.
void frmMenu::Unload() { program_.Write(kTraySetting, program_.TraySetting); }

std::vector<MenuEntry> frmMenu::Entries() const {
  return {
      Submenu("サイズ", {Checked(kSizeHalf, "半分", mnuSize[0]), Checked(kSizeStandard, "標準", mnuSize[1]),
                         Checked(kSizeDouble, "２倍", mnuSize[2])}),
      Command(kUnload, "ウィンドウを消す"),
      MenuEntry{MenuEntry::Kind::Separator, -1, "-", false, false, false, {}},
      Submenu("満ち欠け", {Command(kNowMoon, "現在の月を反映"), Command(kMitikake, "一周する")}),
      Command(kExpMoonDat, "月の情報を表示"),
      Submenu("設定", SettingsEntries()),
      Submenu("ヘルプ", {Command(kHelp, "ヘルプファイルを見る"), Command(kVersion, "バージョン情報")}),
      Command(kEnd, "終了"),
  };
}

std::vector<MenuEntry> frmMenu::SettingsEntries() const {
  std::vector<MenuEntry> entries = {
      Checked(kAlwaysOnTop, "常に前面に表示", AlwaysOnTop),
      Checked(kTaskTray, "タスクトレイに入れる", mnuTaskTray),
      Checked(kUseLineMojiban, "文字盤を線で描く", mnuUseLineMojiban),
      Checked(kSetMitikake, "月を満ち欠けさせる", mnuSetMitikake),
      Checked(kNT, "NT", mnuNT),
  };
  // The item appears only where the program object has a login entry to switch; otherwise the menu
  // ends with NT.
  if (program_.LoginStartEntry()) entries.push_back(Checked(kLoginStart, "ログイン時に起動", mnuLoginStart));
  return entries;
}

void frmMenu::PopUpMenu() {
  // Must come before Entries, which copies the marks into the menu as they stand.
  mnuHideClick();
  const std::optional<int> chosen = view_->PopUp(Entries());
  // A quit while the menu was open leaves nothing to do.
  if (chosen && program_.LoadedMenu() == this) Choose(*chosen);
}

void frmMenu::Choose(int item) {
  switch (item) {
    case kSizeHalf:
    case kSizeStandard:
    case kSizeDouble:
      // The three size ids have to be consecutive, since their distance from kSizeHalf is used as
      // the index 0, 1 or 2.
      return mnuSizeClick(item - kSizeHalf);
    case kUnload:
      return mnuUnloadClick();
    case kNowMoon:
      return mnuNowMoonClick();
    case kMitikake:
      return mnuMitikakeClick();
    case kExpMoonDat:
      return mnuExpMoonDatClick();
    case kAlwaysOnTop:
      return AlwaysOnTopClick();
    case kTaskTray:
      return mnuTaskTrayClick();
    case kUseLineMojiban:
      return mnuUseLineMojibanClick();
    case kSetMitikake:
      return mnuSetMitikakeClick();
    case kNT:
      return mnuNTClick();
    case kLoginStart:
      return mnuLoginStartClick();
    case kHelp:
      return mnuHelpClick();
    case kVersion:
      return mnuVersionClick();
    case kEnd:
      return mnuEndClick();
    default:
      return;
  }
}

void frmMenu::mnuHideClick() {
  // NowSize runs from -1 to 1 and the index from 0 to 2: NowSize 0 checks index 1, the standard
  // size. A value outside that range leaves all three unchecked.
  for (int i = 0; i < 3; ++i) mnuSize[static_cast<std::size_t>(i)] = program_.NowSize == i - 1;
  // The entry may have been added or removed outside the program since the last opening.
  if (const LoginStart* entry = program_.LoginStartEntry()) mnuLoginStart = entry->IsOn();
}

void frmMenu::mnuSizeClick(int index) {
  program_.NowSize = index - 1;
  // Written before the window is reopened, because frmMain::Load reads the size back from the
  // settings; otherwise the new window would come up in the old size.
  program_.Write(kNowSizeSetting, program_.NowSize);
  // Closing the window releases this form too; the program object keeps it until the command ends.
  program_.UnloadMain();
  program_.ShowMain();
}

void frmMenu::mnuUnloadClick() { program_.UnloadMain(); }

void frmMenu::mnuNowMoonClick() {
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  // Lights the moon for this moment whatever the moon setting says; the next full composition goes
  // by the setting again.
  main->RelightMoon(program_.MoonPhase(program_.Services().clock.Now()));
}

void frmMenu::mnuMitikakeClick() {
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  for (int i = 0; i < kGoAroundFrames; ++i) {
    // Dividing by one less than the frame count makes the fraction run from 0 to exactly 1.
    // Without the cast, integer division would give 0 for every frame but the last.
    main->RelightMoon(static_cast<double>(i) / (kGoAroundFrames - 1));
    main->View().Surface().Repaint();
    // Handles waiting events between frames, so the window still reacts during the animation.
    program_.Services().host.ProcessEvents(kGoAroundFrameMs);
    // The window may have been closed, or closed and opened anew, while events ran.
    if (program_.LoadedMain() != main) break;
  }
}

void frmMenu::mnuExpMoonDatClick() {
  program_.Services().messages.Show(MoonInfoText(program_.Moon(), program_.Services().clock.Now()));
}

void frmMenu::AlwaysOnTopClick() {
  // Changes the mark and the window only; the setting is saved when the clock window unloads.
  AlwaysOnTop = !AlwaysOnTop;
  if (frmMain* main = program_.LoadedMain()) main->View().SetAlwaysOnTop(AlwaysOnTop);
}

void frmMenu::mnuTaskTrayClick() {
  // The mark and TraySetting change together, with the icon following at once. The file is written
  // later, in Unload.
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
  // Has to be written before the drawing below, since DrawMojiban reads the settings again instead
  // of taking the new state from here.
  program_.Write(setting, turnOn);
  checkMark = turnOn;
  frmMain* main = program_.LoadedMain();
  if (!main) return;
  if (turnOn) {
    main->DrawMojiban();
    main->DrawMojiban();
  } else {
    // With moon shading on, DrawMojiban does not put the plain picture back itself, so this is
    // done first to remove what was drawn over it.
    main->ShowFacePicture();
    main->DrawMojiban();
  }
}

void frmMenu::mnuUseLineMojibanClick() { ToggleFaceSetting(kUseLineMojibanSetting, mnuUseLineMojiban); }

void frmMenu::mnuSetMitikakeClick() { ToggleFaceSetting(kMitikakeSetting, mnuSetMitikake); }

// Nothing is redrawn here: RelightMoon reads the mark the next time it shades the moon.
void frmMenu::mnuNTClick() { mnuNT = !mnuNT; }

void frmMenu::mnuLoginStartClick() {
  LoginStart* entry = program_.LoginStartEntry();
  if (!entry) return;
  // Goes by the entry's real state at this moment, not by the check mark, which may be out of
  // date.
  const bool turnOn = !entry->IsOn();
  if (!(turnOn ? entry->TurnOn() : entry->TurnOff())) {
    program_.Services().messages.Show(entry->Where() +
                                      (turnOn ? " を書き込めませんでした。" : " を削除できませんでした。"));
  }
  // Read back after the attempt, so a failed change leaves the mark showing what is really there.
  mnuLoginStart = entry->IsOn();
}

void frmMenu::mnuHelpClick() { program_.Services().shell.ShowHelp(program_.Places().sharedData + kHelpPage); }

void frmMenu::mnuVersionClick() {
  frmMain* main = program_.LoadedMain();
  VersionForm& version = program_.Version();
  version.SHOWVERSION("ルナクロン", 0);
  // Index 1 is the standard size's picture, used whatever size the clock has now. With no clock
  // window loaded, the box gets no face picture from here.
  if (main) version.ShowFacePicture(main->View().Pictures().Picture(1));
}

void frmMenu::mnuEndClick() { program_.Quit(); }

}  // namespace lunacron
