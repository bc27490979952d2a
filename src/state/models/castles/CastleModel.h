#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapModel.h"
#include "state/models/castles/BuildingModel.h"

#include <algorithm>

namespace velmor {

class ClientModel;
struct CastleInfo;

/// Given the castle's id, the previous level and the building.
using BuildingLevelCallback = Callback<int, int, const BuildingModel&>;

class CastleModel : public InstanceModel, private Owner {
public:
    /// The positions of `LandPack`.
    enum Land { LAND_TOTAL, LAND_FARM, LAND_WORKSHOP, LAND_TRAINING_GROUP, LAND_PRESIDENT, LAND_WASTE, LAND_COUNT };

    CastleModel();

    Field<int> Id{this, 1};
    /// By building type.
    Field<SyncMapModel<BuildingModel>> Buildings{this, 2};
    Field<SyncArrayPrimive<int64_t>> LandPack{this, 3};
    /// As last settled; see `RealPop`.
    Field<int64_t> Pop{this, 4};
    Field<int64_t> MaxPop{this, 8};
    Field<int64_t> FinishedUpgradeAt{this, 9};
    Field<int64_t> PopSupport{this, 10};

    BuildingLevelCallback OnBuildingLevelUpdated;

    const velmor::CastleInfo& CastleInfo() const;
    static constexpr int FullPopularity = 100;

    /// In percent, within 0 to full whatever the server sends: formulas take it as a share.
    int Popularity() const { return static_cast<int>(std::clamp<int64_t>(popularity(), 0, FullPopularity)); }

    /// Null when the castle has none.
    Ref<BuildingModel> GetBuilding(BuildingType type) const;
    /// 0 when the castle has none.
    int LevelOf(BuildingType type) const;
    int CastleLevel() const;

    /// The row of a building's table at the level it has here; null without the building or the row.
    template <class Row>
    const Row* LevelRow(BuildingType type) const
    {
        return Buildings().Contains(type) ? Row::Find(LevelOf(type)) : nullptr;
    }

    // Land below zero counts as none.
    int64_t LandTotal() const { return LandPart(LAND_TOTAL); }
    int64_t LandFarm() const { return LandPart(LAND_FARM); }
    int64_t LandWorkshop() const { return LandPart(LAND_WORKSHOP); }
    int64_t LandTrainingGroup() const { return LandPart(LAND_TRAINING_GROUP); }
    /// The land of the house.
    int64_t LandPresident() const { return LandPart(LAND_PRESIDENT); }
    int64_t LandWaste() const { return LandPart(LAND_WASTE); }

    int64_t Workers() const;
    int64_t RealPop(int64_t now, const ClientModel& client) const;
    /// Negative when more people work than live here.
    int64_t RealFreePop(int64_t now, const ClientModel& client) const;

private:
    int64_t LandPart(Land part) const { return std::max<int64_t>(0, LandPack()[part]); }

    Field<int64_t> popularity{this, 5};
};

} // namespace velmor
