/*
 * Runs the defence setup on a copy of the synced defence, filled up so that each base within the
 * troop size has a troop. The map edits forcesData, the counters read it and Confirm sends it
 * without a check. A larger troop size makes MapSizeUpdated take a new copy and hand it to the
 * map.
 */
#include "features/battle/forces/SetupDefenseUI.h"

#include "app/GameFlow.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"

namespace velmor {

VELMOR_CONTROLLER(SetupDefenseUI);

void SetupDefenseUI::ShowDefense(Callback<const ArmyForceParams&> confirm)
{
    onConfirm = std::move(confirm);
    const ClientModel& client = GameFlow::Instance().Client();
    const int mapId = client.KingdomInfo()->Map;
    forcesData = CopyOfDefence();
    troopSize = client.BattleData().TroopSize();
    PlaceMap(mapId).ShowMap(
        mapId, forcesData, nullptr, troopSize, false, Owned([this] { RefreshOverviewInfo(troopSize); }),
        Owned([this](Callback<Ref<ArmyForceParams>, int> callback) { MapSizeUpdated(std::move(callback)); }));
    RefreshOverviewInfo(troopSize);
}

Ref<ArmyForceParams> SetupDefenseUI::CopyOfDefence() const
{
    const BattleModel& battle = GameFlow::Instance().Client().BattleData();
    // Edits go to the clone, so the synced defence stays unchanged until something else updates
    // it.
    auto copy = battle.DefenseInfo().Clone<ArmyForceParams>();
    // A base that the synced defence leaves out stands empty.
    for (int base = 0; base < battle.TroopSize(); ++base) {
        if (!copy->Contains(base))
            copy->Dictionary().Set(base, MakeRef<PackTroopParams>(PackTroopParams::COUNT));
    }
    return copy;
}

void SetupDefenseUI::MapSizeUpdated(Callback<Ref<ArmyForceParams>, int> callback)
{
    const int grown = GameFlow::Instance().Client().BattleData().TroopSize();
    if (troopSize >= grown)
        return;
    troopSize = grown;
    forcesData = CopyOfDefence();
    // forcesData is a new object by now, so the map needs it too; otherwise its edits would miss
    // the force that Confirm sends.
    callback(forcesData, troopSize);
    RefreshOverviewInfo(troopSize);
}

} // namespace velmor
