#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/player/PackVipInfo.h"

namespace velmor {

/// What the server can lock for a player.
enum class GameFeature {
    EquipmentLevel = 1,
    EquipmentStar,
    EquipmentQuality,
    EquipmentGems,
    EquipmentSpecial,
    Scouting,
    LimitBreak,
    GuildWar,
    DovavOzuWar,
    Arena,
    CoLoaSiege,
};

enum class VipBonusId {
    Population = 1,
    Food,
    Gold,
    Peasants,
    SoldierDamage,
    SoldierHitPoints,
    BuildTime = 8,
    ResearchTime,
};

/// The player's own values. Resources and turns are as last settled: `ClientModel` projects them to the present.
class GameModel : public SyncModel {
public:
    static constexpr int TURN_MAX = 600;
    static constexpr int SecondsPerTurn = 180;

    GameModel();

    Field<int64_t> Glory{this, 0};
    Field<int> Turn{this, 2};
    Field<int64_t> Food{this, 3};
    Field<int64_t> Gold{this, 4};
    Field<int64_t> Cash{this, 5};
    /// The army's morale.
    Field<int> NhietHuyet{this, 7};
    Field<int64_t> LastUpdateTurn{this, 8};
    Field<int> Season{this, 9};
    Field<int> Level{this, 10};
    Field<bool> HasFB{this, 13};
    Field<bool> HasEmail{this, 14};
    Field<bool> CanReceiveFBReward{this, 15};
    /// Soldiers in stock, by soldier type.
    Field<SyncArrayPrimive<int64_t>> SoldiersPack{this, 17};
    Field<int64_t> Shield{this, 18};
    Field<int64_t> Bows{this, 19};
    Field<int64_t> Elephants{this, 20};
    Field<int64_t> Horses{this, 21};
    Field<int64_t> Ships{this, 22};
    /// When recruiting ends, by soldier type.
    Field<SyncArrayPrimive<int>> MoBinhPack{this, 23};
    Field<SyncMapPrimitive<int>> Researched{this, 26};
    /// Finish times by research id. An entry stays after its research has ended.
    Field<SyncMapPrimitive<int>> Reseaching{this, 28};
    Field<int> NumOfResearchSlots{this, 29};
    Field<SyncArrayPrimive<int>> LockedGameFeatures{this, 30};
    /// Percent by `ResearchEffect`.
    Field<SyncMapPrimitive<int>> CommonResearchEffects{this, 31};
    /// Progress by goal id.
    Field<SyncMapPrimitive<int>> Goal{this, 33};
    Field<PackVipInfo> VipInfo{this, 37};
    /// Percent by `VipBonusId`.
    Field<SyncMapPrimitive<int>> VipBonus{this, 38};
    Field<int64_t> NextSeasonAt{this, 42};
    Field<int64_t> NextMidnightAt{this, 44};
    Field<int64_t> ArenaCoin{this, 45};
    Field<bool> CanReceiveGGReward{this, 48};
    Field<bool> HasGG{this, 49};
    /// Minutes of a timer that may be skipped free of charge.
    Field<int> FreeSkipDuration{this, 51};

    int PeakLevel() const;

    int64_t Peasants() const;
    int64_t Infantries() const;
    int64_t Archers() const;
    int64_t ElephantSoldiers() const;
    int64_t Cavalries() const;
    int64_t Navies() const;
    /// The soldiers of every kind but peasants, none counted below zero.
    int64_t ArmyInStock() const;
    /// The stock of what a soldier type is equipped with; 0 for a type that needs nothing.
    int64_t SoldierMaterials(int soldierType) const;

    /// Seconds until the type's recruiting ends; 0 or less when none runs.
    int MoBinhTimer(int soldierType, int64_t now) const;
    int GetAddedTurns(int64_t now) const;

private:
    Field<int> storedPeakLevel{this, 11};
};

} // namespace velmor
