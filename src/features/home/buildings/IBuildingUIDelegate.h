#pragma once

#include "base/Ref.h"
#include "data/ids/BuildingType.h"

#include <cstdint>

namespace velmor {

class BuildingUI;
class CastleModel;

/// Gives a building's dialog its figures, and opens the dialogs that it leads to.
class IBuildingUIDelegate {
public:
    /// The building's main benefit: an hourly output, an amount or a percentage.
    virtual float EffectIncVal(const CastleModel& castle, BuildingType type) const = 0;
    /// As many as its land can employ.
    virtual std::int64_t BuildingWorkers(const CastleModel& castle, BuildingType type) const = 0;
    virtual std::int64_t BuildingLands(const CastleModel& castle, BuildingType type) const = 0;

    // Each opens nothing for a building that has no such dialog.
    virtual void ShowInfoDetail(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const = 0;
    virtual void ShowDeployWorkers(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const = 0;
    virtual void ShowExploreLand(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const = 0;
    virtual void ShowUpgradeBuilding(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const = 0;
    virtual void ShowAssignHero(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const = 0;

protected:
    ~IBuildingUIDelegate() = default;
};

/// What the workers dialog previews.
class IBuildingDeployWorkersUIDelegate {
public:
    /// The hourly output with that share of the needed workers.
    virtual std::int64_t EffectIncVal(const CastleModel& castle, BuildingType type, float workerEffect) const = 0;
    virtual std::int64_t MaxDeployWorkers(const CastleModel& castle, BuildingType type) const = 0;

protected:
    ~IBuildingDeployWorkersUIDelegate() = default;
};

} // namespace velmor
