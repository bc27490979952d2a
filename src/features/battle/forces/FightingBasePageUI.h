#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/battle/forces/SoldierPool.h"

namespace velmor {

class AmountPicker;
class ArmyForceParams;
class HeroAssignDetail;
class HeroModel;
class PackTroopParams;
struct TerrainInfo;

/// One base of the base set-up dialog: its hero, tactic and soldiers, against what the other bases leave.
class FightingBasePageUI final : public Controller {
public:
    FightingBasePageUI();

    /// Edits the troop of `baseId` in `forces` in place.
    void ShowSetup(int mapId, int baseId, const std::vector<Ref<HeroModel>>& listHeroes,
                   const SoldierPool& totalSoldiers, const ArmyForceParams& forces);
    /// `autoFill` picks the hero's tactic and as many soldiers as it leads.
    void ShowAssignHero(const Ref<HeroModel>& hero, bool autoFill);
    void SelectSoldier(int soldierId);
    void SelectTactic(int tacticId);

    const Ref<HeroModel>& Hero() const { return hero; }
    const SoldierPool& Pool() const { return pool; }

private:
    void OnCreate() override;
    void ShowSelectTatics();
    void ShowSelectSoldier();
    void ShowSoldierLabels(int type, std::int64_t capacity, std::int64_t available) const;
    void ShowNumber(std::int64_t capacity, std::int64_t available, std::int64_t number);
    void ShowTactic() const;
    int AutoTactic() const;

    Label baseName{this, "baseName"};
    Child<HeroAssignDetail> heroExecute;
    Label chienphap{this, "chienphap"};
    Image chienphapIcon{this, "chienphapIcon"};
    Image terrain{this, "terrain"};
    Label terrainName{this, "terrainName"};
    Label bonusSoldier{this, "bonusSoldier"};
    Image soldierType{this, "soldierType"};
    Label soldierName{this, "soldierName"};
    Label soldierNumMax{this, "soldierNumMax"};
    Child<AmountPicker> inputSoldiers;
    Button buttonTactic{this, "buttonTactic", &FightingBasePageUI::ShowSelectTatics};
    Button buttonSoldier{this, "buttonSoldier", &FightingBasePageUI::ShowSelectSoldier};

    Ref<PackTroopParams> troopData;
    const TerrainInfo* terrainInfo = nullptr;
    SoldierPool pool;
    Ref<HeroModel> hero;
};

} // namespace velmor
