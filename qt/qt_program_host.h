/*
 * Puts quitting, deferred work and timed waiting on the Qt application's event loop.
 */
#pragma once

#include "ui/program_host.h"

namespace lunacron {

class QtProgramHost final : public ProgramHost {
 public:
  std::string ExecutablePath() const override;
  void Quit() override;
  void Defer(std::function<void()> work) override;
  void ProcessEvents(int minimumMs) override;
};

}  // namespace lunacron
