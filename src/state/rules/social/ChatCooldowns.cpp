/*
 * Keeps two independent send limits: an early world message lengthens its own wait, while an early
 * broadcast only learns the time left.
 */
#include "state/rules/social/ChatCooldowns.h"

#include <limits>

namespace velmor {
namespace {

// 2 << 61 is the largest doubling that still fits, with room left for the clock.
constexpr int LongestDelay = 61;

// Stops at the largest value instead of overflowing. The seconds must not be negative, or the
// subtraction itself would overflow.
int64_t SaturatingAdd(int64_t now, int64_t seconds)
{
    return now > std::numeric_limits<int64_t>::max() - seconds ? std::numeric_limits<int64_t>::max() : now + seconds;
}

} // namespace

std::optional<int64_t> ChatCooldowns::TryWorldMessage(int64_t now)
{
    if (now < nextValidChatWorldAt) {
        // The delay grows before the shift, so early tries wait 4, 8, then 16 seconds, each
        // counted from now and not from the previous deadline. A message sent in time resets it.
        if (chatWorldDelay < LongestDelay)
            ++chatWorldDelay;
        const int64_t wait = int64_t{2} << chatWorldDelay;
        nextValidChatWorldAt = SaturatingAdd(now, wait);
        return wait;
    }
    chatWorldDelay = 0;
    nextValidChatWorldAt = SaturatingAdd(now, WorldGap);
    return std::nullopt;
}

std::optional<int64_t> ChatCooldowns::TryBroadcast(int64_t now)
{
    if (now < nextFindStudentAt)
        return nextFindStudentAt - now;
    nextFindStudentAt = SaturatingAdd(now, BroadcastGap);
    return std::nullopt;
}

} // namespace velmor
