/*
 * Holds just the controller macro for a dialog that adds nothing to DialogController.
 */
#include "features/heroes/detail/HeroOldInfoUI.h"

namespace velmor {

VELMOR_CONTROLLER(HeroOldInfoUI);

} // namespace velmor
