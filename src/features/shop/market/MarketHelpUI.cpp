/*
 * Holds only the controller macro for a dialog without members.
 */
#include "features/shop/market/MarketHelpUI.h"

namespace velmor {

VELMOR_CONTROLLER(MarketHelpUI);

} // namespace velmor
