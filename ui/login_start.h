#pragma once

#include <string>

namespace lunacron {

// The entry that has the desktop start the program when the user logs in.
class LoginStart {
 public:
  virtual ~LoginStart() = default;
  // The entry is there.
  virtual bool IsOn() const = 0;
  // Writes or removes the entry; false when that fails.
  virtual bool TurnOn() = 0;
  virtual bool TurnOff() = 0;
  // Where the entry lives, for messages.
  virtual std::string Where() const = 0;
};

}  // namespace lunacron
