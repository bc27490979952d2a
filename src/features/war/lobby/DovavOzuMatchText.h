#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {
struct TDCMatchData;
}

namespace velmor::UIHelper {

/// The day's matches, earliest first; none before the first fetch.
const std::vector<TDCMatchData>& DayMatches();
/// Moves with every list the server sends.
int DayMatchesVersion();

/// The players a match takes.
inline constexpr int MaxMatchMembers = 120;

/// "H:mm" of a match's start, on the server's wall clock.
std::string MatchClock(std::int64_t startAt);
bool IsMatchFull(const TDCMatchData& match);
/// How many have joined: none below zero, and a count past reason shortened to its box.
std::string MatchMembersText(int members);

} // namespace velmor::UIHelper
