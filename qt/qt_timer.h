/*
 * Wraps a QTimer so that each Start leads to at most one call of the tick function, which must
 * call Start again to go on.
 */
#pragma once

#include <QTimer>
#include <functional>

#include "ui/timer.h"

namespace lunacron {

// A single-shot QTimer that runs its tick function.
class QtTimer final : public Timer {
 public:
  explicit QtTimer(std::function<void()> tick) : tick_(std::move(tick)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick_(); });
  }
  void Stop() override { timer_.stop(); }
  // Starting a timer that is already running restarts its interval from zero.
  void Start(int intervalMs) override { timer_.start(intervalMs); }
  int Interval() const { return timer_.interval(); }
  bool IsActive() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> tick_;
};

}  // namespace lunacron
