#pragma once

#include <cstdint>
#include <optional>

namespace velmor {

/// The waits between a player's world messages and between calls for a teacher, student, guild or members. They are
/// reckoned on the device's clock, in Unix seconds, and last for the whole run, whichever window sends.
class ChatCooldowns {
public:
    /// The first wait after an early message; each early message after it doubles the wait.
    static constexpr int64_t FirstWorldWait = 4;
    static constexpr int64_t WorldGap = 2;
    static constexpr int64_t BroadcastGap = 600;

    /// Empty when a world message may go now, and then the next one is allowed `WorldGap` later. Otherwise the
    /// seconds that the player must now wait, which grow with each early try.
    std::optional<int64_t> TryWorldMessage(int64_t now);
    /// Empty when a call may go now; otherwise the seconds left.
    std::optional<int64_t> TryBroadcast(int64_t now);

private:
    int64_t nextValidChatWorldAt = 0;
    int chatWorldDelay = 0;
    int64_t nextFindStudentAt = 0;
};

} // namespace velmor
