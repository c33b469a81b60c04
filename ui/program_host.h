#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace lunacron {

// What the program asks of the process it runs in.
class ProgramHost {
 public:
  virtual ~ProgramHost() = default;
  // Full path of the running executable.
  virtual std::string ExecutablePath() const = 0;
  // Ends the event loop: no form is loaded any more.
  virtual void Quit() = 0;
  // Runs the function once the present event has been handled.
  virtual void Defer(std::function<void()> work) = 0;
  // Handles pending events for at least the given time (0: only what is pending).
  virtual void ProcessEvents(int minimumMs) = 0;
  // One line for the user where a desktop program reports what goes wrong: standard error.
  virtual void ReportError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }
};

}  // namespace lunacron
