#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

struct TDCMatchData {
    int JoinedMembers = 0;
    int64_t StartAt = 0;
    /// What `TDCModel::RoomId` holds once the player has registered for this match.
    int MatchId = 0;
};

/// The day's DovavOzu matches, earliest first.
class TDCMatchesData {
public:
    const std::vector<TDCMatchData>& Matches() const { return matches; }
    int Version() const { return version; }

    /// Both lists are indexed by match id.
    void Sync(std::span<const int> members, std::span<const int64_t> start);

private:
    std::vector<TDCMatchData> matches;
    int version = 0;
};

} // namespace velmor
