#pragma once

#include "ui/event_delivery.h"

namespace lunacron::fakes {

// Runs each event's handler at once, for a form tested without a program around it.
class DirectDelivery final : public EventDelivery {
 public:
  int delivered = 0;
  void Deliver(const std::function<void()>& handler) override {
    ++delivered;
    handler();
  }
};

}  // namespace lunacron::fakes
