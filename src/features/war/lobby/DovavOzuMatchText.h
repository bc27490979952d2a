#pragma once

#include <cstdint>
#include <string>

namespace velmor {
struct TDCMatchData;
}

namespace velmor::UIHelper {

/// The players a match takes.
inline constexpr int MaxMatchMembers = 120;

/// "H:mm" of a match's start, on the server's wall clock.
std::string MatchClock(std::int64_t startAt);
bool IsMatchFull(const TDCMatchData& match);

} // namespace velmor::UIHelper
