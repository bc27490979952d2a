#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/battle/forces/FightingMap.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class ArmyForceParams;

/// Abstract: a force on a battle map, with how many heroes and soldiers it holds. The dialog is kept for its next use.
class ForceSetupDialog : public DialogController {
public:
    /// The force as it stands.
    const Ref<ArmyForceParams>& Force() const { return forcesData; }

protected:
    /// A fresh map each time: the previous one goes.
    FightingMap& PlaceMap(int mapId);
    void RefreshOverviewInfo(int bases) const;
    void DropMap();

    Ref<ArmyForceParams> forcesData;
    Weak<FightingMap> map;

private:
    Label numHeroes{this, "numHeroes"};
    Label numSoldiers{this, "numSoldiers"};
    Node mapTrans{this, "mapTrans"};
};

} // namespace velmor
