/*
 * Supplies a help dialog that adds no behaviour to DialogController.
 */
#include "features/war/map/GuildWarBattleHelpUI.h"

namespace velmor {

VELMOR_CONTROLLER(GuildWarBattleHelpUI);

} // namespace velmor
