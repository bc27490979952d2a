#pragma once

#include "features/battle/forces/ForceSetupDialog.h"

namespace velmor {

/// The force that holds the player's castles, on the player's own map.
class SetupDefenseUI final : public ForceSetupDialog {
public:
    /// Hands over whatever is set up; the server judges it.
    void ShowDefense(Callback<const ArmyForceParams&> onConfirm);
    void Confirm() { onConfirm(*forcesData); }

private:
    void MapSizeUpdated(Callback<Ref<ArmyForceParams>, int> callback);
    Ref<ArmyForceParams> CopyOfDefence() const;

    Button buttonConfirm{this, "buttonConfirm", &SetupDefenseUI::Confirm};
    Callback<const ArmyForceParams&> onConfirm;
    int troopSize = 0;
};

} // namespace velmor
