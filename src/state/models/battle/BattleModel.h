#pragma once

#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/CombatReport.h"
#include "state/models/battle/ScoutReport.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/war/TDCModel.h"

namespace velmor {

// Each is indexed by soldier type.
using PackSoldierLevel = SyncArrayPrimive<int>;
using PackResearchSoldierDmg = SyncArrayPrimive<int>;
using PackResearchSoldierHp = SyncArrayPrimive<int>;

/// The player's army and reports, and the player's own part in the wars, the siege and the arena.
class BattleModel : public SyncModel {
public:
    // The two merit counters, which the client raises itself with `SyncPrimitve`.
    static constexpr int LMC_CONG_HUAN = 14;
    static constexpr int LMC_PEAK_CONG_HUAN = 25;

    BattleModel();

    Field<ArmyForceParams> DefenseInfo{this, 0};
    /// How many bases a force may fill.
    Field<int> TroopSize{this, 1};
    /// 0 while the type is locked.
    Field<PackSoldierLevel> SoldierLevel{this, 4};
    Field<SyncMapModel<CombatReport>> CombatReports{this, 5};
    Field<PackResearchSoldierDmg> PackSoldierDmg{this, 6};
    Field<PackResearchSoldierHp> PackSoldierHp{this, 7};
    Field<SyncMapModel<ScoutReport>> ScoutReports{this, 8};

    // The alliance war.
    Field<ArmyForceParams> GuildWarForce{this, 12};
    Field<int> LMC_CongHuan{this, LMC_CONG_HUAN};
    Field<int> LMC_Strength{this, 15};
    Field<int64_t> LMC_LockTo{this, 16};
    Field<int> LMC_Position{this, 17};
    Field<SyncArrayObject<HeroModel>> GuildWarHeroes{this, 18};
    Field<SyncMapPrimitive<int>> GuildWarResBoughtItems{this, 19};
    Field<int> LMC_RoomId{this, 20};
    Field<SyncMapPrimitive<int>> GuildWarDelayItems{this, 21};
    Field<SyncMapPrimitive<int>> GuildWarCashBoughtItems{this, 22};
    Field<int> LMC_LastAction{this, 23};
    /// Start and end.
    Field<SyncArrayPrimive<int64_t>> GuildWarTime{this, 24};
    Field<int> LMC_PeakCongHuan{this, LMC_PEAK_CONG_HUAN};
    Field<bool> LMC_ViewOnly{this, 26};
    Field<int64_t> LMC_DiedAt{this, 28};

    Field<TDCModel> TDCData{this, 27};
    Field<ArenaModel> ArenaData{this, 30};
    Field<TDCModel> CoLoaData{this, 32};
};

} // namespace velmor
