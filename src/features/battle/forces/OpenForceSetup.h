#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <cstdint>
#include <vector>

namespace velmor {

class ArmyForceParams;
class HeroModel;
template <class T>
class SyncArrayObject;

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

/// The camp of a war: every unlocked soldier type in full on the war's battle map, from the first base, with the
/// heroes that the player brings to that war. Each base of the troop size can be set, empty where `force` has none.
void OpenWarCampSetup(const ArmyForceParams& force, const SyncArrayObject<HeroModel>& warHeroes,
                      Callback<const ArmyForceParams&, Callback<>> onConfirm);

} // namespace velmor
