#pragma once

#include <functional>

namespace lunacron {

// The one path by which an event reaches a form. Forms unloaded while a handler runs stay alive
// until the outermost handler has returned, whatever event loop (a modal box, a pop-up menu, the
// run through the phases) runs inside it.
class EventDelivery {
 public:
  virtual ~EventDelivery() = default;
  virtual void Deliver(const std::function<void()>& handler) = 0;
};

}  // namespace lunacron
