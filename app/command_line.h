#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "clock/instant.h"

namespace lunacron {

enum class Command { Clock, Render, MoonInfo, Help, Version };

struct CommandLine {
  Command command = Command::Clock;
  std::string renderFile;         // --render FILE
  std::optional<Instant> at;      // --at "YYYY-MM-DD HH:MM"; now when absent
  std::optional<int> sizePixels;  // --size 60|120|240
  bool marks = false;             // --marks
};

struct CommandLineError {
  std::string message;
};

// The arguments after the program name.
std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace lunacron
