#include "settings/ini_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace lunacron {
namespace {

constexpr std::string_view kSettingsExtension = ".ini";
constexpr std::string_view kDeletedSuffix = " (deleted)";  // the kernel's mark of a replaced executable
constexpr std::size_t kFirstPathBuffer = 256;
constexpr std::size_t kLongestPath = 1 << 16;

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string IniPathFor(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  const std::string_view folderWithSlash =
      slash == std::string_view::npos ? std::string_view() : executablePath.substr(0, slash + 1);
  std::string_view name = executablePath.substr(folderWithSlash.size());
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string path(folderWithSlash);
  path.append(name).append(kSettingsExtension);
  return path;
}

std::string ExecutablePath() {
  for (std::size_t size = kFirstPathBuffer; size <= kLongestPath; size *= 2) {
    std::vector<char> buffer(size);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(length));
      if (path.ends_with(kDeletedSuffix) && !Exists(path)) path.resize(path.size() - kDeletedSuffix.size());
      return path;
    }
  }
  return {};
}

std::string SetIniPath() {
  const std::string executable = ExecutablePath();
  return executable.empty() ? std::string() : IniPathFor(executable);
}

}  // namespace lunacron
