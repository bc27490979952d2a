/*
 * Mounts a battle map in the dialog and keeps the hero and soldier counters. PlaceMap drops the
 * previous map before it registers the new one, and DropMap undoes both the registration and the
 * node. RefreshOverviewInfo reads forcesData, so a derived dialog must set the force before it
 * calls this.
 */
#include "features/battle/forces/ForceSetupDialog.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/LocalizeHelper.h"
#include "engine/scene/Scene.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

std::string Counter(std::string_view have, std::string_view of, bool shortOf)
{
    const std::string text = Format("{0}/{1}", have, of);
    return shortOf ? UIHelper::Colored(text, TextColor::ShortRed) : text;
}

} // namespace

FightingMap& ForceSetupDialog::PlaceMap(int mapId)
{
    DropMap();
    const Node placed = Scene::Current().Instantiate(LocalizeHelper::GetBattleMapPath(mapId), mapTrans);
    map = placed.Find<FightingMap>();
    RegisterActiveListener(*map);
    return *map;
}

void ForceSetupDialog::DropMap()
{
    if (!map)
        return;
    // The registration ends while the map still exists; destroying the node first would leave
    // nothing valid to unregister.
    UnregisterActiveListener(*map);
    map->GetNode().Destroy();
    map = nullptr;
}

void ForceSetupDialog::RefreshOverviewInfo(int bases) const
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int heroes = DataHelper::NumDeployHeroes(*forcesData);
    // Three heroes for five bases read 3/5 in red, while five for five read 5/5 in the plain
    // colour.
    numHeroes.SetText(Counter(ToString(heroes), ToString(bases), heroes < bases));
    const int deployed = DataHelper::NumDeploySoldiers(*forcesData);
    const int most = DataHelper::NumMaxDeploySoldiers(*forcesData, client);
    numSoldiers.SetText(
        Counter(StringHelper::FormatNumber(deployed), StringHelper::FormatNumber(most), deployed < most));
}

} // namespace velmor
