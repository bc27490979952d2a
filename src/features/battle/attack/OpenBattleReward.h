#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class BattleRewardUI;
class FightingScript;

/// Opens the result of a battle at the end of the frame. It stays until one of the callbacks, which are its report
/// and close buttons, releases it: the opener may keep it while it opens the report or fades out.
void OpenBattleReward(Ref<FightingScript> script, Callback<BattleRewardUI&> onReport, Callback<BattleRewardUI&> onExit);

/// Takes the result away at once, for an opener that is done with it.
void ReleaseBattleReward(BattleRewardUI& result);

} // namespace velmor
