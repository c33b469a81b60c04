/*
 * Turns the arguments into one CommandLine, or into a CommandLineError at the first argument that
 * does not fit. ParseCommandLine walks the list once, fills the line as it goes, and checks which
 * options go together after the walk, so options and command may come in any order. The picture
 * format is settled here from the file name, so a name with no usable extension is refused before
 * anything is drawn.
 */
#include "app/command_line.h"

#include "settings/ascii_text.h"

namespace lunacron {

std::optional<PictureFormat> PictureFormatOf(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A slash after the last dot means the dot belongs to a folder: "out.d/face" has no extension,
  // while "out.d/face.png" gives ".png".
  if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return std::nullopt;
  const std::string_view extension = std::string_view(fileName).substr(dot);
  if (EqualsIgnoringAsciiCase(extension, ".png")) return PictureFormat::Png;
  if (EqualsIgnoringAsciiCase(extension, ".bmp")) return PictureFormat::Bmp;
  if (EqualsIgnoringAsciiCase(extension, ".jpg") || EqualsIgnoringAsciiCase(extension, ".jpeg")) {
    return PictureFormat::Jpeg;
  }
  return std::nullopt;
}

const char* PictureFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Bmp:
      return "BMP";
    case PictureFormat::Jpeg:
      return "JPEG";
  }
  return "PNG";
}

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool commandGiven = false;
  // Keeps the first command and refuses a second, even the same one again: "--help --help" is an
  // error. An empty result means the command was taken.
  auto setCommand = [&](Command command, const std::string& name) -> std::optional<CommandLineError> {
    if (commandGiven)
      return CommandLineError{"only one of --render, --moon-info, --help, --version: " + name};
    commandGiven = true;
    line.command = command;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it again as an option. It takes whatever follows: in "--render --marks" the file name is
    // "--marks", which then fails for want of an extension.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      if (auto error = setCommand(Command::Help, arg)) return *error;
    } else if (arg == "--version") {
      if (auto error = setCommand(Command::Version, arg)) return *error;
    } else if (arg == "--moon-info") {
      if (auto error = setCommand(Command::MoonInfo, arg)) return *error;
    } else if (arg == "--render") {
      if (auto error = setCommand(Command::Render, arg)) return *error;
      const auto file = value();
      if (!file || file->empty()) return CommandLineError{"--render needs a file name"};
      const std::optional<PictureFormat> format = PictureFormatOf(*file);
      if (!format) return CommandLineError{"--render writes .png, .bmp, .jpg or .jpeg files, not " + *file};
      line.renderFile = *file;
      line.renderFormat = *format;
    } else if (arg == "--at") {
      const auto text = value();
      if (!text) return CommandLineError{"--at needs a time such as \"2024-02-29 06:00\""};
      line.at = ParseLocalDateTime(*text);
      if (!line.at) return CommandLineError{"--at: not a time of the form YYYY-MM-DD HH:MM: " + *text};
    } else if (arg == "--size") {
      const auto text = value();
      // A missing value is an empty optional, equal to none of the three texts, so it ends in the
      // same error as a wrong size. The exact match also means that stoi gets nothing but digits.
      if (text == "60" || text == "120" || text == "240") {
        line.sizePixels = std::stoi(*text);
      } else {
        return CommandLineError{"--size must be 60, 120 or 240"};
      }
    } else if (arg == "--marks") {
      line.marks = true;
    } else {
      return CommandLineError{"unknown argument: " + arg};
    }
  }
  // Checked after the loop because "--at" may stand before its command. With no command given,
  // line.command is still Clock, so "--marks" alone is refused too.
  const bool drawOptions = line.at || line.sizePixels || line.marks;
  if (drawOptions && line.command != Command::Render && line.command != Command::MoonInfo) {
    return CommandLineError{"--at, --size and --marks go with --render or --moon-info"};
  }
  if (line.command == Command::MoonInfo && (line.sizePixels || line.marks)) {
    return CommandLineError{"--size and --marks go with --render"};
  }
  return line;
}

std::string UsageText() {
  return "Usage: lunacron [options]\n"
         "  (no options)                 show the clock\n"
         "  --render FILE                draw the face without a display and write it\n"
         "                               as PNG, BMP or JPEG (.png, .bmp, .jpg, .jpeg)\n"
         "      [--at \"YYYY-MM-DD HH:MM\"] the instant (now by default)\n"
         "      [--size 60|120|240]      the face size in pixels\n"
         "      [--marks]                draw the dial marks\n"
         "  --moon-info [--at ...]       print the moon information\n"
         "  --help                       this text\n"
         "  --version                    the program's version\n";
}

}  // namespace lunacron
