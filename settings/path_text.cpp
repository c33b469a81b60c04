/*
 * Splits and normalizes paths purely as text, so symbolic links play no part and the paths need
 * not exist.
 */
#include "settings/path_text.h"

#include <filesystem>
#include <vector>

namespace lunacron {
namespace {

constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};

// The array's last entry only terminates it for the find calls; a NUL in a path is no separator.
bool IsSeparator(char c) { return c == kSeparators[0] || c == kSeparators[1]; }

}  // namespace

std::string ParentFolder(std::string_view path) {
  const std::size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string_view::npos) return {};
  // Backs over a run of separators: in "a//b" slash is 2 and end drops to 1, which gives "a".
  std::size_t end = slash;
  while (end > 0 && IsSeparator(path[end - 1])) --end;
  // Nothing before the separators but a root: the folder is the root.
  if (end == 0 || (end == 2 && path[1] == ':')) return std::string(path.substr(0, end + 1));
  return std::string(path.substr(0, end));
}

std::string FileName(std::string_view path) {
  const std::size_t slash = path.find_last_of(kSeparators);
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string LexicallyNormal(std::string_view path) {
  const bool rooted = !path.empty() && IsSeparator(path.front());
  const bool trailing = !path.empty() && IsSeparator(path.back());
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // A path ending in a separator gets one last pass with an empty name, which is skipped; start
  // then exceeds the size and the loop ends.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    if (name == "..") {
      // A ".." cancels a real name but never another "..": "a/../../b" gives "../b", while "/../b"
      // gives "/b".
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (!rooted) {
        names.push_back(name);
      }
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::string out = rooted ? "/" : "";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += '/';
    out += names[i];
  }
  if (out.empty()) return rooted ? "/" : ".";
  if (trailing && out.back() != '/') out += '/';
  return out;
}

}  // namespace lunacron
