#pragma once

#include "ui/user_store.h"

namespace lunacron {

// QSettings in the user's scope: one file per application in the XDG config folder,
// the section's backslashes as groups.
class QtUserStore final : public UserStore {
 public:
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override;
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value) override;
};

}  // namespace lunacron
