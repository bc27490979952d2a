#pragma once

#include "base/Callback.h"
#include "data/ids/BuildingType.h"
#include "framework/sync/InstanceModel.h"

namespace velmor {

class BuildingModel : public InstanceModel {
public:
    /// The building type.
    Field<int> Id{this, 1};
    /// The hero in charge, or 0.
    Field<int> Staff{this, 3};
    Field<int> Level{this, 4};
    Field<int64_t> UpgradeFinishedAt{this, 5};
    /// When the server last settled the building's production.
    Field<int64_t> LastUpdateAt{this, 6};
    Field<int64_t> Workers{this, 7};
    /// Those of the assigned workers who really work.
    Field<int64_t> RealWorkers{this, 8};

    /// Given the previous level, which is 0 when the building first arrives.
    Callback<int, const BuildingModel&> OnLevelUpdated;

    void Sync(const MsgValue& value) override;

    BuildingType Type() const { return BuildingType{Id()}; }
    /// Whether the building's table has a row for its level.
    bool HasKnownLevel() const;
    /// Seconds left, held within an int; 0 or less when no upgrade runs.
    int UpgradeTimer(int64_t now) const;
};

} // namespace velmor
