/*
 * Returns the two compile-time addresses to whoever builds the box.
 */
#include "version/maker_addresses.h"

namespace lunacron {

MakerAddresses BuildMakerAddresses() { return {LUNACRON_HOME_PAGE, LUNACRON_SUPPORT_MAIL}; }

}  // namespace lunacron
