/*
 * Turns two parallel lists into records sorted by start time, and counts each rebuild in
 * `version`.
 */
#include "state/models/war/TDCMatchesData.h"

#include <algorithm>

namespace velmor {

void TDCMatchesData::Sync(std::span<const int> members, std::span<const int64_t> start)
{
    matches.clear();
    for (size_t id = 0; id < std::min(members.size(), start.size()); ++id)
        matches.push_back({members[id], start[id], static_cast<int>(id)});
    // Matches with equal starts stay in id order.
    std::ranges::stable_sort(matches, {}, &TDCMatchData::StartAt);
    ++version;
}

} // namespace velmor
