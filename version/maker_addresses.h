#pragma once

#include <string>

namespace lunacron {

// Where the version box's links lead.
struct MakerAddresses {
  std::string homePage;     // opened as it is
  std::string supportMail;  // a bare address; the link adds "mailto:"
};

// The addresses this build was configured with (LUNACRON_HOME_PAGE, LUNACRON_SUPPORT_MAIL).
MakerAddresses BuildMakerAddresses();

}  // namespace lunacron
