/*
 * Passes level changes of the castle's buildings on with the castle's id, and estimates the
 * population between two settlements by the server. The estimate starts from the settled `Pop` and
 * adds growth since the house was last settled; the free population is that less the workers.
 */
#include "state/models/castles/CastleModel.h"

#include "data/tables/world/CastleInfo.h"
#include "state/rules/castles/Production.h"

#include <algorithm>

namespace velmor {

CastleModel::CastleModel()
{
    // The castle's id and callback are read when a level changes, not when the building arrives.
    Buildings().OnElementAdded = Owned([this](int, const Ref<BuildingModel>& added) {
        added->OnLevelUpdated = Owned([this](int previousLevel, const BuildingModel& building) {
            OnBuildingLevelUpdated(Id(), previousLevel, building);
        });
    });
}

const CastleInfo& CastleModel::CastleInfo() const
{
    return velmor::CastleInfo::Get(Id());
}

Ref<BuildingModel> CastleModel::GetBuilding(BuildingType type) const
{
    return Buildings().Get(type);
}

int CastleModel::LevelOf(BuildingType type) const
{
    const Ref<BuildingModel> building = GetBuilding(type);
    return building ? building->Level() : 0;
}

int CastleModel::CastleLevel() const
{
    return LevelOf(BuildingType::Headquarters);
}

int64_t CastleModel::Workers() const
{
    int64_t workers = 0;
    for (const BuildingType type : {BuildingType::Farm, BuildingType::Workshop, BuildingType::TrainingGroup}) {
        // A negative count is taken as none, so it can't cancel workers elsewhere: -5, 10 and 20
        // give 30.
        if (const Ref<BuildingModel> building = GetBuilding(type))
            workers += std::max<int64_t>(0, building->RealWorkers());
    }
    return workers;
}

int64_t CastleModel::RealPop(int64_t now, const ClientModel& client) const
{
    // Nobody lives here below zero, and a settle time ahead of now has grown nobody yet.
    const int64_t pop = std::max<int64_t>(0, Pop());
    const Ref<BuildingModel> house = GetBuilding(BuildingType::House);
    // A population already above the maximum is returned whole; the cap below would cut 120 of 100
    // down to 100.
    if (!house || pop >= MaxPop())
        return pop;
    const int64_t elapsed = std::max<int64_t>(0, now - house->LastUpdateAt());
    const int64_t growth = DataHelper::ProducedIn(elapsed, DataHelper::PopPerHour(*this, client));
    // Only growth is capped: 90 people and a growth of 20 under a maximum of 100 give 100.
    return std::min(pop + growth, MaxPop());
}

int64_t CastleModel::RealFreePop(int64_t now, const ClientModel& client) const
{
    return RealPop(now, client) - Workers();
}

} // namespace velmor
