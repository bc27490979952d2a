/*
 * Lists what the player's castles produce per hour, one entry for each castle that has the
 * building in question. Gold, food and peasants share LandOutputs and differ only in the LandRules
 * they pass in. Materials are gathered separately, since factories depend on neither land nor
 * workers here. TotalPerHour adds up any of these lists.
 */
#include "features/home/resources/CastleOutput.h"

#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/StaffBonuses.h"

#include <algorithm>

namespace velmor {

namespace {

/// A building whose output grows with its land and its workers.
struct LandRules {
    BuildingType Building;
    // A pointer to the castle's getter, so that one sort can serve all three kinds of land.
    std::int64_t (CastleModel::*Land)() const;
    std::int64_t (*PerHour)(const CastleModel&, const ClientModel&);
    int (*StaffBonus)(const CastleModel&, const ClientModel&);
};

CastleOutputs LandOutputs(const ClientModel& client, const LandRules& rules)
{
    CastleOutputs outputs;
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles()) {
        // Castles without the building get no entry, but those that have it stay in the list even
        // at 0 per hour.
        if (!castle->GetBuilding(rules.Building))
            continue;
        outputs.push_back({.Castle = castle,
                           .Building = rules.Building,
                           .PerHour = rules.PerHour(*castle, client),
                           .StaffBonus = rules.StaffBonus(*castle, client),
                           .WorkersNeeded = DataHelper::BuildingWorkers(*castle, rules.Building)});
    }
    // Most land first. The sort is stable, so castles with equal land keep the order in which they
    // were visited: 300, 500, 300 becomes 500, then the first 300, then the second.
    std::ranges::stable_sort(outputs, std::greater{},
                             [&](const CastleOutput& output) { return (*output.Castle.*rules.Land)(); });
    return outputs;
}

} // namespace

CastleOutputs GoldOutputs(const ClientModel& client)
{
    return LandOutputs(client, {BuildingType::Workshop, &CastleModel::LandWorkshop, DataHelper::GoldPerHour,
                                DataHelper::GoldBaoPhoBonus});
}

CastleOutputs FoodOutputs(const ClientModel& client)
{
    return LandOutputs(
        client, {BuildingType::Farm, &CastleModel::LandFarm, DataHelper::FoodPerHour, DataHelper::FoodDienSoBonus});
}

CastleOutputs PeasantOutputs(const ClientModel& client)
{
    return LandOutputs(client, {BuildingType::TrainingGroup, &CastleModel::LandTrainingGroup,
                                DataHelper::PeasantPerHour, DataHelper::PeasantPhuUyBonus});
}

// The result is in the order of the castles, not sorted by output.
CastleOutputs MaterialOutputs(SoldierType type, const ClientModel& client)
{
    const BuildingType factoryType = DataHelper::EquipBuildingByType(type);
    CastleOutputs outputs;
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles()) {
        const Ref<BuildingModel> factory = castle->GetBuilding(factoryType);
        const std::int64_t perHour = DataHelper::EquipInc(type, *castle, client);
        // The factory must be checked before its staff bonus is read through it. A factory that
        // makes nothing of this type is left out, and the empty last field means that no workers
        // are needed.
        if (factory && perHour > 0)
            outputs.push_back({castle, factoryType, perHour, DataHelper::EquipCheSuBonus(*factory, client), {}});
    }
    return outputs;
}

std::int64_t TotalPerHour(const CastleOutputs& outputs)
{
    // An empty list adds up to 0.
    std::int64_t total = 0;
    for (const CastleOutput& output : outputs)
        total += output.PerHour;
    return total;
}

} // namespace velmor
