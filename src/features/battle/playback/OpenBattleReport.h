#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class FightingScript;

/// Opens the report over the present screens. `onClose` comes once it has closed; a revenge closes it first.
void OpenBattleReport(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<> onClose,
                      Callback<> onRevenge = {});

/// Into a playback behind a fade, and back to the present screens as they were once it is left.
void OpenBattleReplay(bool isDefender, Ref<FightingScript> script);

/// Opens the list over the present screens; `onClose` comes once it has closed.
void OpenFightingReports(Callback<> onClose = {});

} // namespace velmor
