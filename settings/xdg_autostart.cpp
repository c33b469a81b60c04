/*
 * Turns start at log-in on and off by creating or removing one desktop entry file, whose presence
 * is the whole state. TurnOn builds the entry's text from the executable's path and puts it in
 * place through a temporary file. The path passes through two layers of escaping, first as an Exec
 * argument and then as a string value, and the order matters because the second layer doubles the
 * backslashes added by the first.
 */
#include "settings/xdg_autostart.h"

#include "settings/file_system.h"
#include "settings/path_text.h"

namespace lunacron {
namespace {

// The characters that make the Exec key need quotes round an argument.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Inside the quotes these take a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// The key's value as a desktop entry's string.
std::string StringValue(std::string_view text) {
  std::string value;
  for (const char c : text) {
    if (c == '\\') {
      value += "\\\\";
    } else if (c == '\n') {
      value += "\\n";
    } else {
      value += c;
    }
  }
  return value;
}

}  // namespace

std::string DesktopExecArgument(std::string_view argument) {
  // '%' alone asks for no quotes: 50% becomes 50%% bare. An empty argument needs them, or it would
  // vanish from the command line.
  const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  std::string exec;
  if (quote) exec += '"';
  for (const char c : argument) {
    if (c == '%') {
      exec += "%%";
      continue;
    }
    if (quote && kEscapedInQuotes.find(c) != std::string_view::npos) exec += '\\';
    exec += c;
  }
  if (quote) exec += '"';
  // For a$b the loop gives "a\$b" with its quotes, and this step makes it "a\\$b".
  return StringValue(exec);
}

std::string AutostartEntryText(std::string_view executablePath) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Lunacron\n"
      "Name[ja]=ルナクロン\n"
      "Comment=Starts the Lunacron moon clock at log-in\n"
      "Comment[ja]=ログイン時にルナクロンを起動します\n"
      "Exec=";
  // A line feed in the path arrives here as backslash and n, so it cannot end the Exec line early
  // and begin another key.
  text.append(DesktopExecArgument(executablePath));
  text.append(
      "\n"
      "Icon=lunacron\n"
      "Terminal=false\n"
      "X-GNOME-Autostart-enabled=true\n");
  return text;
}

XdgAutostart::XdgAutostart(std::string entryPath, std::string executablePath)
    : entryPath_(std::move(entryPath)), executablePath_(std::move(executablePath)) {}

// Anything at the path counts as on; the entry's content is not read.
bool XdgAutostart::IsOn() const { return KindOfPath(entryPath_) != PathKind::kNone; }

bool XdgAutostart::TurnOn() {
  const std::string folder = ParentFolder(entryPath_);
  MakeFolders(folder);
  // For lunacron.desktop the name is .lunacron.desktop.tmp in the same folder, so a rename stays
  // within one directory. An empty folder gets no slash, which would otherwise point at the root.
  const std::string temporary = (folder.empty() ? "" : folder + "/") + "." + FileName(entryPath_) + ".tmp";
  return ReplaceFileBytes(temporary, entryPath_, AutostartEntryText(executablePath_), std::nullopt);
}

bool XdgAutostart::TurnOff() { return RemoveFile(entryPath_); }

}  // namespace lunacron
