#include "state/models/castles/BuildingModel.h"

#include "data/tables/buildings/BuildingLevel.h"

#include <algorithm>
#include <limits>

namespace velmor {

void BuildingModel::Sync(const MsgValue& value)
{
    const int previousLevel = Level();
    InstanceModel::Sync(value);
    if (Level() != previousLevel)
        OnLevelUpdated(previousLevel, *this);
}

bool BuildingModel::HasKnownLevel() const
{
    return BuildingLevel::Find(Id(), Level()).has_value();
}

int BuildingModel::UpgradeTimer(int64_t now) const
{
    // An end decades away must not wrap round to one already passed.
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(UpgradeFinishedAt() - now, Limits::min(), Limits::max()));
}

} // namespace velmor
