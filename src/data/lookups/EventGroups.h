#pragma once

#include <vector>

namespace velmor::DataHelper {

/// The events that a group lists, in table order.
std::vector<int> EventRewardIds(int group);

} // namespace velmor::DataHelper
