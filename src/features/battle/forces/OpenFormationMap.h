#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmor {

class ArmyForceParams;
class Node;
class UIController;

/// A force on a battle map, as an editor of another feature shows it. The editor keeps the force; the map edits it
/// in place.
struct FormationMapSetup {
    int MapId = 0;
    Ref<ArmyForceParams> Forces;
    /// Soldiers by type id that the bases may take between them.
    std::vector<std::int64_t> Soldiers;
    int NumBases = 0;
    /// Camps drawn as the other side's, and the soldiers already placed not counted back into the pool.
    bool IsEnemy = true;
    /// After every change to the force.
    Callback<> OnChanged;
    /// Each time the editor is active again: hand the grown force and its number of bases to the callback given.
    Callback<Callback<Ref<ArmyForceParams>, int>> OnSizeChanged;
};

/// Mounts the map under `mount`, and has it follow the editor's activations. Returns the map's node.
Node MountFormationMap(UIController& editor, const Node& mount, FormationMapSetup setup);
void SetFormationMapName(const Node& map, std::string_view name);
/// Takes the map away; a null node is no map.
void UnmountFormationMap(UIController& editor, const Node& map);

} // namespace velmor
