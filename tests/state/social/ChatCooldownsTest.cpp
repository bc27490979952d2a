#include "state/rules/social/ChatCooldowns.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmor {
namespace {

TEST(ChatCooldowns, EarlyWorldMessagesWaitTwiceAsLongEachTimeUntilOneIsOnTime)
{
    ChatCooldowns cooldowns;
    struct Try {
        int64_t at;
        std::optional<int64_t> wait;
    };
    // Sent at 100; 101 is early (4 s); 103 is early again (8 s, to 111); 111 is on time; 113 is on time again.
    for (const Try step : {Try{100, {}}, Try{101, 4}, Try{103, 8}, Try{111, {}}, Try{112, 4}, Try{116, {}}}) {
        SCOPED_TRACE(step.at);
        EXPECT_EQ(cooldowns.TryWorldMessage(step.at), step.wait);
    }
}

TEST(ChatCooldowns, TheWaitStopsGrowingBeforeItOverflows)
{
    ChatCooldowns cooldowns;
    cooldowns.TryWorldMessage(0);
    int64_t wait = 0;
    for (int i = 0; i < 100; ++i) {
        const std::optional<int64_t> next = cooldowns.TryWorldMessage(1);
        ASSERT_TRUE(next.has_value()) << i;
        EXPECT_GE(*next, wait) << i;
        wait = *next;
    }
    EXPECT_EQ(wait, int64_t{1} << 62);
    // At the clock's very end the next allowed time saturates instead of wrapping round to the past.
    const int64_t end = std::numeric_limits<int64_t>::max() - 1;
    EXPECT_FALSE(cooldowns.TryWorldMessage(end).has_value());
    EXPECT_EQ(cooldowns.TryWorldMessage(end), 4);
    EXPECT_EQ(cooldowns.TryWorldMessage(end), 8);
}

TEST(ChatCooldowns, CallsShareOneWaitOfTenMinutes)
{
    ChatCooldowns cooldowns;
    EXPECT_FALSE(cooldowns.TryBroadcast(1'000).has_value());
    EXPECT_EQ(cooldowns.TryBroadcast(1'010), 590);
    EXPECT_EQ(cooldowns.TryBroadcast(1'599), 1);
    EXPECT_FALSE(cooldowns.TryBroadcast(1'600).has_value());
    EXPECT_FALSE(cooldowns.TryWorldMessage(1'600).has_value()) << "the world's own wait is apart";
}

} // namespace
} // namespace velmor
