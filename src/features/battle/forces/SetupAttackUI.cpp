/*
 * Runs the attack setup: loads the locally kept force for a map, shows it for editing and passes
 * it on once it is valid. The map and the counters work on the same forcesData, so an edit on the
 * map shows in the next refresh. When the troop size grows, MapSizeUpdated extends that force in
 * place.
 */
#include "features/battle/forces/SetupAttackUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/local/LocalAttackInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(SetupAttackUI);

void SetupAttackUI::ShowAttack(int mapId, int bases, Callback<const ArmyForceParams&> confirm)
{
    onConfirm = std::move(confirm);
    numBases = bases;
    GameFlow& flow = GameFlow::Instance();
    forcesData = GetLocalAttackInfo(mapId, numBases, flow.Client(), PlayerSession::Current().LocalPreferences());
    // Both callbacks read members when they run, so the counters follow numBases after it has
    // grown.
    PlaceMap(mapId).ShowMap(
        mapId, forcesData, nullptr, numBases, true, Owned([this] { RefreshOverviewInfo(numBases); }),
        Owned([this](Callback<Ref<ArmyForceParams>, int> callback) { MapSizeUpdated(std::move(callback)); }));
    RefreshOverviewInfo(numBases);
}

void SetupAttackUI::SetNPCMapName(std::string_view npcMap) const
{
    if (map)
        map->SetMapName(npcMap);
}

void SetupAttackUI::Confirm()
{
    // An invalid force brings up a notice and leaves the dialog as it is, so the player can go on
    // editing.
    if (DataHelper::IsFightingForcesValid(*forcesData, numBases))
        return onConfirm(*forcesData);
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), TextData::getClientText(Text::InvalidForce));
}

void SetupAttackUI::MapSizeUpdated(Callback<Ref<ArmyForceParams>, int> callback)
{
    const int troopSize = GameFlow::Instance().Client().BattleData().TroopSize();
    if (numBases >= troopSize)
        return;
    numBases = troopSize;
    // Growing from 3 bases to 5 adds empty troops for bases 3 and 4 where they are lacking; troops
    // already set keep their edits.
    for (int base = 0; base < numBases; ++base) {
        if (!forcesData->Contains(base))
            forcesData->Dictionary().Set(base, MakeRef<PackTroopParams>(PackTroopParams::COUNT));
    }
    callback(forcesData, numBases);
    RefreshOverviewInfo(numBases);
}

} // namespace velmor
