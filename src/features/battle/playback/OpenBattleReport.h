#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class FightingScript;

/// Opens the report over the present screens. `onClose` comes once it has closed; a revenge closes it first.
void OpenBattleReport(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<> onClose,
                      Callback<> onRevenge = {});

/// Plays a fight on the battle screen, behind a fade; its exit comes back to the screens underneath.
void OpenBattleReplay(bool isDefender, Ref<FightingScript> script);

/// Opens the list over the present screens; `onClose` comes once it has closed.
void OpenFightingReports(Callback<> onClose = {});

} // namespace velmor
