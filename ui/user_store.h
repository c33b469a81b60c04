#pragma once

#include <string>

namespace lunacron {

// The per-user settings store, addressed by application, section and value name.
class UserStore {
 public:
  virtual ~UserStore() = default;
  virtual std::string Read(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue) = 0;
  virtual void Write(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

}  // namespace lunacron
