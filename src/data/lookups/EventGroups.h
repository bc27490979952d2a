#pragma once

#include <vector>

namespace velmor::DataHelper {

/// The events that a group lists, in table order.
std::vector<int> EventRewardIds(int group);
/// The event's own rewards, as ids of `EventRewardInfo`; none for an id that the table lacks.
std::vector<int> EventRewards(int eventId);

} // namespace velmor::DataHelper
