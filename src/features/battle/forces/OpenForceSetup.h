#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <cstdint>
#include <vector>

namespace velmor {

class ArmyForceParams;
class HeroModel;

/// What a war's own force setup offers: its battle map, the soldiers by type id, the bases and the heroes.
struct ForceSetupOffer {
    int MapId = 0;
    int BaseId = 0;
    std::vector<std::int64_t> Soldiers;
    int NumBases = 0;
    std::vector<Ref<HeroModel>> Heroes;
};

/// The setup edits a copy of `force`; `onConfirm` gets the edited copy and what closes the dialog, which the caller
/// runs once the server has taken the force.
void OpenForceSetup(const ForceSetupOffer& offer, const ArmyForceParams& force,
                    Callback<const ArmyForceParams&, Callback<>> onConfirm);

} // namespace velmor
