/*
 * Declares the one shared object that answers the building pages' questions and opens their
 * dialogs. Figures are worked out on each call from the castle passed in and the current client,
 * so nothing has to be refreshed here.
 */
#pragma once

#include "features/home/buildings/IBuildingUIDelegate.h"

namespace velmor {

/// Serves the dialogs of every building from its `BuildingKind`, and sends what the player confirms in them.
class BuildingDataSource final : public IBuildingUIDelegate, public IBuildingDeployWorkersUIDelegate {
public:
    /// It keeps no state.
    static const BuildingDataSource& Instance();

    float EffectIncVal(const CastleModel& castle, BuildingType type) const override;
    // Unlike the overload above, this gives the output for a worker effect that the caller
    // supplies, or 0 if the building has no worker rule.
    std::int64_t EffectIncVal(const CastleModel& castle, BuildingType type, float workerEffect) const override;
    std::int64_t BuildingWorkers(const CastleModel& castle, BuildingType type) const override;
    std::int64_t MaxDeployWorkers(const CastleModel& castle, BuildingType type) const override;
    std::int64_t BuildingLands(const CastleModel& castle, BuildingType type) const override;

    // Returns without opening anything when the building has no breakdown.
    void ShowInfoDetail(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const override;
    void ShowDeployWorkers(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const override;
    void ShowExploreLand(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const override;
    void ShowUpgradeBuilding(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const override;
    void ShowAssignHero(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const override;
};

} // namespace velmor
