/*
 * Puts a force onto the base tiles of a battle map and routes the taps on them. ShowMap stores the
 * force, the number of open bases and the soldiers that may be used, hooks up the tiles and draws
 * them through RefreshMap. A tap leads to SetupBase, which opens the set-up dialog or tells that
 * the base is locked; confirming the dialog changes the shared force and then notifies the caller.
 * ShowMap must come before RefreshMap, which draws straight from the stored force.
 */
#include "features/battle/forces/FightingMap.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/battle/MapInfo.h"
#include "data/text/TextData.h"
#include "features/battle/forces/FightingBase.h"
#include "features/battle/forces/SetupFightingBaseUI.h"
#include "features/home/research/OpenResearchTree.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {

VELMOR_CONTROLLER(FightingMap);

void FightingMap::ShowMap(int shownMapId, Ref<ArmyForceParams> force, const SoldierPool* soldiersData, int size,
                          bool enemy, Callback<> mapChanged, MapSizeChanged mapSizeChanged)
{
    mapName.SetText(MapInfo::Get(shownMapId).Name);
    mapId = shownMapId;
    forces = std::move(force);
    numBases = size;
    isEnemy = enemy;
    onMapChanged = std::move(mapChanged);
    onMapSizeChanged = std::move(mapSizeChanged);
    totalSoldiers = soldiersData ? *soldiersData : DataHelper::SoldiersInStock(GameFlow::Instance().Client());
    if (!isEnemy) {
        // The soldiers that stand in the defence already are the defence's to use.
        for (const auto& [base, troop] : *forces) {
            // With 1000 soldiers of type 2 in the pool and 300 more standing in a base, 1300 may
            // be used; a troop without a hero or a type adds nothing. The pool grows first when it
            // is too short, as type 4 needs five entries.
            if (troop->HeroId() >= 1 && troop->SoldierId() >= 1) {
                const auto type = static_cast<std::size_t>(troop->SoldierId());
                totalSoldiers.resize(std::max(totalSoldiers.size(), type + 1));
                totalSoldiers[type] += troop->DeployedNumber();
            }
        }
    }
    for (FightingBase& tile : listBases)
        tile.OnTap = Owned([this, &tile] { SetupBase(tile); });
    RefreshMap();
}

void FightingMap::RefreshMap()
{
    const ClientModel& client = GameFlow::Instance().Client();
    for (FightingBase& tile : listBases) {
        if (tile.BaseId() >= numBases || !forces->Contains(tile.BaseId())) {
            tile.ShowLocked();
            continue;
        }
        const PackTroopParams& troop = *forces->GetTroop(tile.BaseId());
        // A base without a hero passes null, which ShowBase draws as open but empty.
        const Ref<HeroModel> hero = troop.HeroId() >= 1 ? client.GetHero(troop.HeroId()) : nullptr;
        tile.ShowBase(hero, troop.ChienPhapId(), troop.SoldierId(), troop.DeployedNumber(), isEnemy);
    }
}

void FightingMap::SetupBase(const FightingBase& tile)
{
    const int baseId = tile.BaseId();
    if (baseId >= numBases)
        return ShowLockedMessage(baseId);
    const auto fill = [this, baseId](SetupFightingBaseUI& dialog) {
        const auto confirm = [this, &dialog](const ArmyForceParams& newForces) {
            // The troops are copied into the force that ShowMap was given, so whoever shares it
            // sees the change. This has to precede the redraw and the callback.
            DataHelper::CopyTroops(newForces, *forces);
            RefreshMap();
            onMapChanged();
            dialog.Close();
        };
        dialog.ShowSetup(mapId, baseId, totalSoldiers, numBases, *forces, HeroSelectList::PlayerHeroes(),
                         Owned(confirm));
    };
    OpenDialog<SetupFightingBaseUI>("UI/SetupFightingBaseUI", Owned(fill));
}

void FightingMap::ShowLockedMessage(int baseId) const
{
    using TextData::getClientText;
    UIHelper::RequireResearch(getClientText(Text::BaseNumber) + ToString(baseId + 1), getClientText(Text::BaseLocked),
                              [](Callback<> closed) { OpenResearchTree(ResearchTab::Hero, std::move(closed)); });
}

void FightingMap::OnActiveUI(UIController&)
{
    if (!onMapSizeChanged)
        return;
    onMapSizeChanged(Owned([this](Ref<ArmyForceParams> grown, int size) {
        numBases = size;
        // The troops already set are copied into the grown force before it replaces the old one,
        // or the map would lose them.
        DataHelper::CopyTroops(*forces, *grown);
        forces = std::move(grown);
        RefreshMap();
    }));
}

} // namespace velmor
