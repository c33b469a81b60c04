#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "clock/instant.h"

namespace lunacron {

enum class Command { Clock, Render, MoonInfo, Help, Version };

// The picture formats --render writes, named by the file's extension.
enum class PictureFormat { Png, Bmp, Jpeg };
// .png, .bmp, .jpg or .jpeg in any letter case; nothing for any other name.
std::optional<PictureFormat> PictureFormatOf(const std::string& fileName);
// The format's name for Qt's image writer: "PNG", "BMP", "JPEG".
const char* PictureFormatName(PictureFormat format);

struct CommandLine {
  Command command = Command::Clock;
  std::string renderFile;                           // --render FILE
  PictureFormat renderFormat = PictureFormat::Png;  // from FILE's extension
  std::optional<Instant> at;                        // --at "YYYY-MM-DD HH:MM"; now when absent
  std::optional<int> sizePixels;                    // --size 60|120|240
  bool marks = false;                               // --marks
};

struct CommandLineError {
  std::string message;
};

// The arguments after the program name.
std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace lunacron
