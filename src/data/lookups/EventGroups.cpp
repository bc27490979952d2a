/*
 * Answers event queries from `EventInfo`, returning copies that stay valid when the tables are
 * loaded again.
 */
#include "data/lookups/EventGroups.h"

#include "data/tables/events/EventInfo.h"

namespace velmor::DataHelper {

std::vector<int> EventRewardIds(int group)
{
    std::vector<int> ids;
    for (const EventInfo& event : EventInfo::All()) {
        // A hide value of zero or below keeps the event listed.
        if (event.Group == group && event.HideInEventList < 1)
            ids.push_back(event.id);
    }
    return ids;
}

std::vector<int> EventRewards(int eventId)
{
    const EventInfo* event = EventInfo::Find(eventId);
    return event ? event->Rewards : std::vector<int>();
}

} // namespace velmor::DataHelper
