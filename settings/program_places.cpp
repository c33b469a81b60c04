/*
 * Chooses between the portable and the installed layout and builds every path for it. The
 * executable's folder is found first, then the shipped data folder is probed through isFolder, and
 * the answer decides where settings and data lie. The autostart entry comes from the XDG
 * configuration folder in both modes. An empty string stands for an unknown folder and is passed
 * on as such by the helpers.
 */
#include "settings/program_places.h"

#include <filesystem>

#include "settings/ini_path.h"
#include "settings/path_text.h"

namespace lunacron {
namespace {

constexpr std::string_view kFolderName = "lunacron";
constexpr std::string_view kSettingsFile = "lunacron.ini";
constexpr std::string_view kAutostartEntry = "autostart/lunacron.desktop";
// '/' everywhere, and the system's own separator ('\\' on Windows) too.
constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};

// Empty stays empty, since adding a slash would turn an unknown folder into the root.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Only a leading '/' counts, so a relative XDG value is passed over in favour of the home folder.
bool Absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// An XDG base folder: the variable when it holds an absolute path, else the fallback under home.
std::string BaseFolder(const std::string& variable, const std::string& home, std::string_view fallback) {
  if (Absolute(variable)) return WithSlash(variable);
  if (Absolute(home)) return WithSlash(home) + std::string(fallback);
  return {};
}

// Keeps an unknown base from yielding a relative path such as "autostart/lunacron.desktop".
std::string Under(const std::string& base, std::string_view name) {
  return base.empty() ? std::string() : base + std::string(name);
}

}  // namespace

ProgramPlaces DecidePlaces(std::string_view executablePath, const UserFolders& user,
                           const std::function<bool(const std::string&)>& isFolder,
                           std::string_view dataFromBin) {
  ProgramPlaces places;
  const std::size_t slash = executablePath.find_last_of(kSeparators);
  // The folder with '/' after it, as AppFolder has it on every system.
  places.programFolder =
      slash == std::string_view::npos ? "" : std::string(executablePath.substr(0, slash)) + "/";
  const std::string config = BaseFolder(user.xdgConfigHome, user.home, ".config/");
  places.autostartFile = Under(config, kAutostartEntry);

  const std::string shipped = places.programFolder + std::string(dataFromBin);
  // An executable path without a folder is portable without a probe, which would otherwise depend
  // on the working folder.
  if (places.programFolder.empty() || !isFolder(shipped)) {
    if (!executablePath.empty()) places.iniPath = IniPathFor(executablePath);
    places.userData = places.programFolder;
    places.sharedData = places.programFolder;
    return places;
  }
  places.mode = ProgramMode::kInstalled;
  // For "/usr/bin/lunacron" and "../share/lunacron" the probed "/usr/bin/../share/lunacron"
  // becomes "/usr/share/lunacron/".
  places.sharedData = WithSlash(LexicallyNormal(shipped));
  const std::string data = BaseFolder(user.xdgDataHome, user.home, ".local/share/");
  places.iniPath = Under(config, std::string(kFolderName) + "/" + std::string(kSettingsFile));
  places.userData = Under(data, std::string(kFolderName) + "/");
  return places;
}

}  // namespace lunacron
