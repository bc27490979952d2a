#pragma once

#include "base/Callback.h"

namespace velmor {

/// The attack on camp `troopIdx` of a castle, or with the index after the camps on the castle's own troop: its
/// force, the fight and the result. `onDone` runs as the result closes, when the castle is to be drawn anew.
void OpenCampaignAttack(int castleId, int troopIdx, Callback<> onDone);

} // namespace velmor
