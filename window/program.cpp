#include "window/program.h"

#include <filesystem>

#include "moon/moon_phase.h"
#include "settings/file_system.h"
#include "settings/ini_file.h"
#include "settings/path_text.h"
#include "settings/readings.h"
#include "settings/xdg_autostart.h"
#include "window/frm_main.h"
#include "window/frm_menu.h"
#include "window/twips.h"

namespace lunacron {

Program::Program(ProgramServices services, FormFactories factories)
    : services_(services),
      factories_(std::move(factories)),
      moon_(std::make_unique<MoonState>(std::vector<Instant>{0.0})) {}

Program::~Program() {
  // Views go before the forms that listen to them.
  main_.reset();
  menu_.reset();
  taskTray_.reset();
  version_.reset();
  retired_.clear();
}

const ProgramPlaces& Program::Places() const {
  if (!places_) places_ = PlacesOf(services_.host.ExecutablePath());
  return *places_;
}

LoginStart* Program::LoginStartEntry() {
  if (!loginStart_) {
    if (factories_.loginStart) {
      loginStart_ = factories_.loginStart();
    } else if (!Places().autostartFile.empty()) {
      loginStart_ = std::make_unique<XdgAutostart>(Places().autostartFile, services_.host.ExecutablePath());
    } else {
      loginStart_ = nullptr;
    }
  }
  return loginStart_->get();
}

void Program::SetIniPath() { IniPath = Places().iniPath; }

void Program::SetAppFolder() {
  std::string folder = ParentFolder(services_.host.ExecutablePath());
  if (folder.empty() || (folder.back() != '/' && folder.back() != std::filesystem::path::preferred_separator))
    folder += '/';
  AppFolder = folder;
}

std::string Program::ReadSetting(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  if (settingsTrace) settingsTrace("read " + std::string(section) + "/" + std::string(key));
  return ReadIni(IniPath, section, key, defaultValue);
}

void Program::WriteSetting(std::string_view section, std::string_view key, std::string_view value) const {
  if (settingsTrace) {
    settingsTrace("write " + std::string(section) + "/" + std::string(key) + "=" + std::string(value));
  }
  // An installed program's settings folder is made at the first write.
  if (Places().mode == ProgramMode::kInstalled && !IniPath.empty()) {
    MakeFolders(ParentFolder(IniPath));
  }
  if (WriteIni(IniPath, section, key, value) || writeFailureReported_) return;
  // The live state goes on unchanged; the user learns once that nothing is kept.
  writeFailureReported_ = true;
  services_.host.ReportError("lunacron: cannot write the settings file " +
                             (IniPath.empty() ? std::string("(no home folder)") : IniPath) +
                             "; settings changed in this run are not kept");
}

std::int32_t Program::Read(const WholeNumberSetting& setting) const {
  const std::string text = ReadSetting(setting.section, setting.key, std::to_string(setting.defaultValue));
  return ReadWholeNumber(text).value_or(setting.defaultValue);
}

std::int32_t Program::Read(const SizeClassSetting& setting) const {
  const std::string text = ReadSetting(setting.section, setting.key, std::to_string(setting.defaultValue));
  return ReadSizeClass(text).value_or(setting.defaultValue);
}

bool Program::Read(const TruthSetting& setting) const {
  const std::string text = ReadSetting(setting.section, setting.key, FlagText(setting.defaultValue));
  return ReadTruthValue(text).value_or(setting.defaultValue);
}

double Program::Read(const TwipsSetting& setting, double presentTwips) const {
  const std::string text = ReadSetting(setting.section, setting.key, FormatTwips(presentTwips));
  return ReadWholeNumber(text).value_or(WholeTwips(presentTwips));
}

bool Program::ReadsTrue(const ExactFlagSetting& setting) const {
  return ReadSetting(setting.section, setting.key, FlagText(setting.defaultValue)) == kTrueText;
}

bool Program::ReadsFalse(const ExactFlagSetting& setting) const {
  return ReadSetting(setting.section, setting.key, FlagText(setting.defaultValue)) == kFalseText;
}

void Program::Write(const WholeNumberSetting& setting, std::int32_t value) const {
  WriteSetting(setting.section, setting.key, std::to_string(value));
}

void Program::Write(const SizeClassSetting& setting, std::int32_t value) const {
  WriteSetting(setting.section, setting.key, std::to_string(value));
}

void Program::Write(const TruthSetting& setting, bool value) const {
  WriteSetting(setting.section, setting.key, FlagText(value));
}

void Program::Write(const ExactFlagSetting& setting, bool value) const {
  WriteSetting(setting.section, setting.key, FlagText(value));
}

void Program::Write(const TwipsSetting& setting, double twips) const {
  WriteSetting(setting.section, setting.key, FormatTwips(twips));
}

void Program::LoadNewMoonTable(MadeTable made) {
  moon_->ReplaceTable(ReadProgramTable(
      Places(), made, [this](const std::string& line) { services_.host.ReportError(line); }));
}

double Program::MoonPhase(Instant t) { return moon_->MoonPhase(t); }

MoonState& Program::Moon() { return *moon_; }

frmMain& Program::Main() {
  if (main_) return *main_;
  main_ = std::make_unique<frmMain>(*this, factories_.clockWindowView());
  frmMain& form = *main_;
  form.Load();  // a quit during a box of the load unloads it, but it lives until the event is done
  return form;
}

void Program::ShowMain() {
  if (ended_) return;  // a handler that ran on through the quit opens nothing again
  const bool wasLoaded = main_ != nullptr;
  frmMain& form = Main();
  if (wasLoaded) {
    form.View().Show();
  }
}

void Program::UnloadMain() {
  if (!main_) return;
  main_->Unload();
  Retire(main_);
  EndWhenNoFormLoaded();
}

frmMenu& Program::Menu() {
  if (!menu_) menu_ = std::make_unique<frmMenu>(*this, factories_.popupMenuView());
  return *menu_;
}

void Program::UnloadMenu() {
  if (!menu_) return;
  menu_->Unload();
  Retire(menu_);
  EndWhenNoFormLoaded();
}

void Program::LoadTaskTray() {
  if (taskTray_ || !factories_.taskTray) return;
  taskTray_ = factories_.taskTray(*this);
  taskTray_->Load();
}

void Program::UnloadTaskTray() {
  if (!taskTray_) return;
  taskTray_->Unload();
  Retire(taskTray_);
  EndWhenNoFormLoaded();
}

VersionForm& Program::Version() {
  if (!version_) {
    version_ = factories_.version(*this);
    version_->Load();
  }
  return *version_;
}

void Program::UnloadVersion() {
  if (!version_) return;
  VersionForm& form = *version_;
  Retire(version_);  // kept alive until the outermost handler returns
  form.Unload();     // its own close callback finds no form here any more
  EndWhenNoFormLoaded();
}

void Program::Quit() {
  UnloadMain();
  UnloadTaskTray();
  UnloadMenu();
  // Quitting also closes an open version box, so the program really ends.
  UnloadVersion();
}

bool Program::AnyFormLoaded() const { return main_ || menu_ || taskTray_ || version_; }

bool Program::KeepsRunning() const {
  // A tray form whose icon no tray can show would leave the program unreachable.
  return main_ || menu_ || version_ || (taskTray_ && taskTray_->IconVisible());
}

void Program::Deliver(const std::function<void()>& handler) {
  struct Running {
    Program& program;
    explicit Running(Program& p) : program(p) { ++program.handlersRunning_; }
    ~Running() {
      if (--program.handlersRunning_ == 0 && !program.retired_.empty()) program.ReleaseRetiredLater();
    }
  } running(*this);
  handler();
}

template <class Form>
void Program::Retire(std::unique_ptr<Form>& form) {
  retired_.push_back(std::shared_ptr<Form>(std::move(form)));
  ReleaseRetiredLater();
}

void Program::ReleaseRetiredLater() {
  // Released from the event loop itself, never inside a handler (nor an event loop run by one),
  // nor inside the Qt event of the view that delivered it.
  if (releasePending_) return;
  releasePending_ = true;
  services_.host.Defer([this] {
    releasePending_ = false;
    if (handlersRunning_ > 0) return;           // the outermost handler asks again when it is done
    const auto released = std::move(retired_);  // destroyed after the list is empty again
    retired_.clear();
  });
}

void Program::EndWhenNoFormLoaded() {
  // Checked once the present event is done: a command may open a form again (the size command does).
  services_.host.Defer([this] {
    if (ended_ || KeepsRunning()) return;
    ended_ = true;
    services_.host.Quit();
  });
}

}  // namespace lunacron
