#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "ui/clock.h"
#include "ui/clock_window_view.h"
#include "ui/message_box.h"
#include "window/program.h"

namespace lunacron {

// The clock of --render: the command line's instant, fixed.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant at) : at_(at) {}
  Instant Now() const override { return at_; }

 private:
  Instant at_;
};

// Without a window, messages go to standard error.
class ErrorOutput final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& title) override;
};

// The --render command on any platform: the start-up's reads that decide the face (none of
// its writes), the face composed on the window as the clock window composes it, at the
// command line's size or the saved one, the dial marks when asked for; then `write` saves
// the window's picture while the window still lives. Returns the process exit status.
int RenderFace(const CommandLine& line, Program& program, std::unique_ptr<ClockWindowView> window,
               const std::function<bool()>& write);

}  // namespace lunacron
