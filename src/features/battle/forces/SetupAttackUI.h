#pragma once

#include "features/battle/forces/ForceSetupDialog.h"

namespace velmor {

/// The force to attack with, on the target's map, starting from the last one that attacked.
class SetupAttackUI final : public ForceSetupDialog {
public:
    /// Only a valid force reaches `onConfirm`; the dialog stays open until the caller releases it.
    void ShowAttack(int mapId, int bases, Callback<const ArmyForceParams&> onConfirm);
    /// A camp's map takes the castle's name.
    void SetNPCMapName(std::string_view npcMap) const;
    void Confirm();

private:
    void MapSizeUpdated(Callback<Ref<ArmyForceParams>, int> callback);

    Button buttonConfirm{this, "buttonConfirm", &SetupAttackUI::Confirm};
    Callback<const ArmyForceParams&> onConfirm;
    int numBases = 0;
};

} // namespace velmor
