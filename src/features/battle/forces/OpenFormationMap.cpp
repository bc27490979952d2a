/*
 * Puts a battle map under a node of an editor and ties it to that editor's activations. The node
 * that MountFormationMap returns is the handle for the other two functions, which look the
 * FightingMap up in it again. Unmounting needs the same editor, since the map is registered there.
 */
#include "features/battle/forces/OpenFormationMap.h"

#include "data/text/LocalizeHelper.h"
#include "engine/scene/Scene.h"
#include "features/battle/forces/FightingMap.h"
#include "state/models/battle/ArmyForceParams.h"

namespace velmor {

Node MountFormationMap(UIController& editor, const Node& mount, FormationMapSetup setup)
{
    const Node placed = Scene::Current().Instantiate(LocalizeHelper::GetBattleMapPath(setup.MapId), mount);
    FightingMap& map = *placed.Find<FightingMap>();
    editor.RegisterActiveListener(map);
    const SoldierPool pool(setup.Soldiers.begin(), setup.Soldiers.end());
    map.ShowMap(setup.MapId, std::move(setup.Forces), &pool, setup.NumBases, setup.IsEnemy, std::move(setup.OnChanged),
                std::move(setup.OnSizeChanged));
    return placed;
}

void SetFormationMapName(const Node& map, std::string_view name)
{
    // A null node, or one without a FightingMap, is passed over.
    if (const Weak<FightingMap> found = map ? map.Find<FightingMap>() : nullptr)
        found->SetMapName(name);
}

void UnmountFormationMap(UIController& editor, const Node& map)
{
    if (!map)
        return;
    if (const Weak<FightingMap> found = map.Find<FightingMap>())
        editor.UnregisterActiveListener(*found);
    map.Destroy();
}

} // namespace velmor
