#include "data/lookups/EventGroups.h"

#include "data/tables/events/EventInfo.h"

namespace velmor::DataHelper {

std::vector<int> EventRewardIds(int group)
{
    std::vector<int> ids;
    for (const EventInfo& event : EventInfo::All()) {
        if (event.Group == group && event.HideInEventList < 1)
            ids.push_back(event.id);
    }
    return ids;
}

} // namespace velmor::DataHelper
