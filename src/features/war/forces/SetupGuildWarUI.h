#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class ArmyForceParams;

/// The war force editor of every war: a troop on each base of the formation map, on a copy of the caller's force.
/// A war force takes no soldiers from the castles: each unlocked soldier type is offered in full.
class SetupGuildWarUI final : public DialogController {
public:
    /// `onConfirm` gets the edited copy each time the player confirms; the dialog stays open.
    void ShowSetup(const ArmyForceParams& warForceData, Callback<const ArmyForceParams&> onConfirm);
    void Confirm();
    void SetNPCMapName(std::string_view name) const;
    void RefreshOverviewInfo();

    const ArmyForceParams& Forces() const { return *forcesData; }

private:
    /// The edited copy as it is sent.
    Ref<ArmyForceParams> Confirmed() const;
    void MapSizeUpdated(const Callback<Ref<ArmyForceParams>, int>& callback);
    void OnUIRemoved() override;

    Label numHeroes{this, "numHeroes"};
    Label numSoldiers{this, "numSoldiers"};
    Label forcesPower{this, "forcesPower"};
    Node mapTrans{this, "mapTrans"};
    Button buttonConfirm{this, "buttonConfirm", &SetupGuildWarUI::Confirm};

    Callback<const ArmyForceParams&> onConfirm;
    Node fightingMap;
    Ref<ArmyForceParams> forcesData;
    int numBases = 0;
    std::vector<int> openingBases;
};

} // namespace velmor
