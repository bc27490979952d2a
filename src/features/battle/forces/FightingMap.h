#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/battle/forces/FightingBase.h"
#include "features/battle/forces/SoldierPool.h"
#include "framework/ui/UIController.h"

namespace velmor {

class ArmyForceParams;

/// A battle map whose bases show a force; a tap on a base sets it up, or on a locked one tells how to unlock it.
class FightingMap final : public Controller, public IActiveUIListener {
public:
    /// Given the size, `MapSizeChanged` hands the grown force and its number of bases back to the map.
    using MapSizeChanged = Callback<Callback<Ref<ArmyForceParams>, int>>;

    /// Without a pool, the player's stock. A defence counts its own soldiers as available to it.
    void ShowMap(int mapId, Ref<ArmyForceParams> forces, const SoldierPool* soldiersData, int size, bool isEnemy,
                 Callback<> onMapChanged, MapSizeChanged onMapSizeChanged);
    void SetMapName(std::string_view map) const { mapName.SetText(map); }
    void RefreshMap();

    void OnActiveUI(UIController& controller) override;
    /// Null for a map without bases.
    Node FirstBase() const { return listBases.Count() > 0 ? listBases[0].GetNode() : Node(); }

private:
    void SetupBase(const FightingBase& tile);
    void ShowLockedMessage(int baseId) const;

    Label mapName{this, "mapName"};
    List<FightingBase> listBases{this, "listBases"};

    Ref<ArmyForceParams> forces;
    SoldierPool totalSoldiers;
    Callback<> onMapChanged;
    MapSizeChanged onMapSizeChanged;
    int mapId = 0;
    int numBases = 0;
    bool isEnemy = true;
};

} // namespace velmor
