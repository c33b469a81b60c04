#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lunacron {

// Portable: everything beside the executable. Installed: the executable in <prefix>/bin with
// the shipped data in <prefix>/share/lunacron, the user's files in the XDG folders.
enum class ProgramMode { kPortable, kInstalled };

// The user's base folders, as the environment gives them.
struct UserFolders {
  std::string home;           // $HOME
  std::string xdgConfigHome;  // $XDG_CONFIG_HOME; used only when absolute, else ~/.config
  std::string xdgDataHome;    // $XDG_DATA_HOME; used only when absolute, else ~/.local/share
};

// Where the program's files live. Folders end in '/'; a place that cannot be told is empty.
struct ProgramPlaces {
  ProgramMode mode = ProgramMode::kPortable;
  std::string programFolder;  // the executable's folder
  std::string iniPath;        // the settings file
  std::string userData;       // the user's own pictures and new-moon table, looked at first
  std::string sharedData;     // the shipped new-moon table and help page
  std::string autostartFile;  // the XDG autostart entry that starts the clock at log-in
};

// The one rule that decides the mode: installed when the shipped data folder, dataFromBin
// away from the executable's folder ("../share/lunacron"), is a folder, portable otherwise.
ProgramPlaces DecidePlaces(std::string_view executablePath, const UserFolders& user,
                           const std::function<bool(const std::string&)>& isFolder,
                           std::string_view dataFromBin);

// The user's folders from this process's environment (HOME from the password database when unset).
UserFolders UserFoldersOfProcess();

// The places of an executable for this process's user and the real file system, with the
// install layout the build was configured for.
ProgramPlaces PlacesOf(std::string_view executablePath);

}  // namespace lunacron
