#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/instant.h"
#include "settings/program_places.h"
#include "ui/clock.h"
#include "ui/clock_window_view.h"
#include "ui/desktop_shell.h"
#include "ui/event_delivery.h"
#include "ui/login_start.h"
#include "ui/menu_view.h"
#include "ui/message_box.h"
#include "ui/program_host.h"
#include "ui/user_store.h"
#include "window/form_slots.h"
#include "window/program_table.h"
#include "window/settings_keys.h"

namespace lunacron {

class frmMain;
class frmMenu;
class MoonState;
class Program;

// What the forms talk to outside themselves.
struct ProgramServices {
  Clock& clock;
  MessageBoxes& messages;
  DesktopShell& shell;
  UserStore& userStore;
  ProgramHost& host;
};

// How the forms and their views are made; app/ gives the Qt ones, tests give fakes.
struct FormFactories {
  std::function<std::unique_ptr<ClockWindowView>()> clockWindowView;
  std::function<std::unique_ptr<PopupMenuView>()> popupMenuView;
  std::function<std::unique_ptr<TaskTrayForm>(Program&)> taskTray;
  std::function<std::unique_ptr<VersionForm>(Program&)> version;
  // The log-in entry; without a factory, the XDG autostart entry of Places().
  std::function<std::unique_ptr<LoginStart>()> loginStart;
};

// The program-wide values and the forms' lifetime: a form is created when first
// referred to and released when unloaded; the program ends when no form is loaded.
// Every event reaches the forms through Deliver, so a form unloaded inside a handler is
// released only after the outermost handler has returned.
class Program final : public EventDelivery {
 public:
  Program(ProgramServices services, FormFactories factories);
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const ProgramServices& Services() const { return services_; }

  std::string IniPath;
  std::string AppFolder;  // with a trailing separator
  int NowSize = 0;        // -1, 0, 1 for 60, 120, 240 pixels
  int TraySetting = 0;    // 1 while the tray icon is wanted
  int MainLoaded = 0;     // 1 while the clock window is loaded

  // Where the files live, portable or installed, from the running executable's place; told once.
  const ProgramPlaces& Places() const;
  // The entry that starts the program at log-in; null where the desktop has none.
  LoginStart* LoginStartEntry();
  // IniPath and AppFolder from the running executable's place.
  void SetIniPath();
  void SetAppFolder();
  // Told of every read and write ("read frmMain/Top", "write TaskTray/Setting=1"), for tests.
  std::function<void(const std::string&)> settingsTrace;

  // The settings file at IniPath, read and written at the moment they are needed,
  // each setting as its declaration says. The first write that fails in a run is
  // reported on the host's error output; the others are not.
  std::int32_t Read(const WholeNumberSetting& setting) const;
  std::int32_t Read(const SizeClassSetting& setting) const;
  bool Read(const TruthSetting& setting) const;
  // The whole number of twips read; presentTwips, the window's place, is the default.
  double Read(const TwipsSetting& setting, double presentTwips) const;
  bool ReadsTrue(const ExactFlagSetting& setting) const;
  bool ReadsFalse(const ExactFlagSetting& setting) const;
  void Write(const WholeNumberSetting& setting, std::int32_t value) const;
  void Write(const SizeClassSetting& setting, std::int32_t value) const;
  void Write(const TruthSetting& setting, bool value) const;
  void Write(const ExactFlagSetting& setting, bool value) const;
  void Write(const TwipsSetting& setting, double twips) const;

  // The new-moon table (PlanNewMoonTable) and the bracketing new moons of the last phase asked
  // for. A table made for the local zone is kept as the user's own unless told otherwise.
  void LoadNewMoonTable(MadeTable made = MadeTable::kKeep);
  double MoonPhase(Instant t);
  MoonState& Moon();

  // Loads the clock window (its whole start-up) when it is not loaded.
  frmMain& Main();
  frmMain* LoadedMain() { return main_.get(); }
  // Loads the clock window when needed and shows it.
  void ShowMain();
  void UnloadMain();

  frmMenu& Menu();
  frmMenu* LoadedMenu() { return menu_.get(); }
  void UnloadMenu();

  // Loading the tray form twice does nothing.
  void LoadTaskTray();
  TaskTrayForm* LoadedTaskTray() { return taskTray_.get(); }
  void UnloadTaskTray();

  VersionForm& Version();
  VersionForm* LoadedVersion() { return version_.get(); }
  void UnloadVersion();

  // Closes every form in the order of the quit command; the program ends.
  void Quit();

  bool AnyFormLoaded() const;
  // Some form is loaded that the user can reach.
  bool KeepsRunning() const;
  // No form was left loaded and the event loop was told to end; nothing opens any more.
  bool Ended() const { return ended_; }

  // Runs an event's handler; forms unloaded meanwhile are released once the outermost one is done.
  void Deliver(const std::function<void()>& handler) override;

 private:
  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) const;
  template <class Form>
  void Retire(std::unique_ptr<Form>& form);
  void EndWhenNoFormLoaded();
  void ReleaseRetiredLater();

  ProgramServices services_;
  FormFactories factories_;
  mutable std::optional<ProgramPlaces> places_;
  std::optional<std::unique_ptr<LoginStart>> loginStart_;
  mutable bool writeFailureReported_ = false;
  std::unique_ptr<MoonState> moon_;
  std::unique_ptr<frmMain> main_;
  std::unique_ptr<frmMenu> menu_;
  std::unique_ptr<TaskTrayForm> taskTray_;
  std::unique_ptr<VersionForm> version_;
  std::vector<std::shared_ptr<void>> retired_;
  int handlersRunning_ = 0;
  bool releasePending_ = false;
  bool ended_ = false;
};

}  // namespace lunacron
