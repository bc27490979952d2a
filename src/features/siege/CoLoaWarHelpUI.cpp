/*
 * Defines a help window that needs no code of its own.
 */
#include "features/siege/CoLoaWarHelpUI.h"

namespace velmor {

VELMOR_CONTROLLER(CoLoaWarHelpUI);

} // namespace velmor
