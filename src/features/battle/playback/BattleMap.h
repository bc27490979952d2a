#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// A defender's base on the battle map. Its icon shows whose it is now.
class BattleCamp final : public Controller {
public:
    /// `playerWin`: the viewer's side holds it.
    void Show(bool playerWin) const;
    void ShowTerrain(const Sprite& ground) const;

private:
    const int campType = Property<int>("campType");
    Image campIcon{this, "campIcon"};
    Image terrainImage{this, "terrainImage"};
};

/// A map layout "Battles/<id>": its camps in the order of the defender's bases.
class BattleMap final : public Controller {
public:
    /// At the start the defender holds every camp that it has.
    void Show(int numBases, bool isAttacker);
    /// The ground of each base, by the map's terrains.
    void ShowTerrains(const std::vector<int>& terrains) const;
    int CampCount() const { return listCamps.Count(); }
    /// Null past the last camp.
    const BattleCamp* Camp(int base) const;

private:
    List<BattleCamp> listCamps{this, "listCamps"};
};

} // namespace velmor
