#include "state/models/castles/BuildingModel.h"

namespace velmor {

void BuildingModel::Sync(const MsgValue& value)
{
    const int previousLevel = Level();
    InstanceModel::Sync(value);
    if (Level() != previousLevel)
        OnLevelUpdated(previousLevel, *this);
}

} // namespace velmor
