#pragma once

#include "base/Ref.h"
#include "features/battle/playback/BattleUI.h"

#include <string>

namespace velmor {

class FightingScript;

/// Into a playback, behind a half-second fade with the sound faded out and no input. `onRevenge`, when given, is
/// offered by the playback's report.
void WatchBattle(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<ReleaseList> onRevenge = {});
/// Out of a playback and the dialogs it opened, behind the same fade; `whenDark` runs once they have gone.
void ExitBattle(Weak<UIController> battleUI, ReleaseList releaseUIs, Callback<> whenDark = {});
/// An attack on the player who attacked, naming the fight avenged; its battle is played at once.
void DoRevenge(std::string opponentId, int mapId, int numBases, int revengeScriptId);

} // namespace velmor
