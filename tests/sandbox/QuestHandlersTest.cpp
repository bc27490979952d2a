/*
 * Drives the server's handling of daily chests and timed quests through a joined client session,
 * and checks the verdict, the error text and the cash left. Each request clears the shared
 * `outcome` while its callback is built, and `Outcome` then runs frames until the reply sets it
 * again. Requests therefore go one at a time, each followed by its own `Outcome`.
 */
#include "SandboxPlayer.h"
#include "data/ids/ItemId.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/requests/quests/QuestResponses.h"

#include <functional>

namespace velmor {
namespace {

using testing::HasSubstr;

class QuestHandlers : public SandboxTest {
protected:
    static constexpr int IdleHero = 6;

    QuestHandlers() { Join(); }

    template <class Response>
    Callback<const Response&> ReplyOf()
    {
        // `Reply` runs here, before the request is sent, so the old outcome is gone by the time an
        // answer can arrive.
        return Owned([replied = Reply()](const Response& reply) { replied(reply.Success()); });
    }

    void Start(int heroId, int group, int line)
    {
        Session().NET_DoQuestDelay(heroId, group, line, ReplyOf<DoDelayQuestResponse>());
    }
};

// What the server refuses of the day's chests and the timed quests, and the payment that it takes for none of them.
TEST_F(QuestHandlers, RefuseWhatIsNotDueAndTakeNothingForIt)
{
    const int64_t cash = Game().Cash();
    PlayerSession& s = Session();
    // The lambdas build their callbacks when called, not when the table is filled, so each case
    // starts with a cleared outcome.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Claim more daily quests", [&] { s.NET_GetDailyQuestRewardsBonus(1, ReplyOf<GetDQLargeRewardResponse>()); }},
        {"no such chest", [&] { s.NET_GetDailyQuestRewardsBonus(3, ReplyOf<GetDQLargeRewardResponse>()); }},
        {"no timed quests", [&] { Start(IdleHero, 1, QuestLineId::Daily); }},
        {"not on offer", [&] { Start(IdleHero, 77, QuestLineId::TimeLimited); }},
        {"Nothing is under way", [&] { s.NET_SkipDelayQuest(5, QuestLineId::TimeLimited, Reply(), false); }},
        {"price has changed", [&] { s.NET_RefreshDelayQuest(1, QuestLineId::GuildTimeLimited, Reply(), false); }},
    };
    for (const auto& [reason, send] : cases) {
        send();
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Game().Cash(), cash);

    Start(IdleHero, 1, QuestLineId::TimeLimited);
    ASSERT_TRUE(Outcome()) << error;
    // Another hero and another group, so that only the quest already running on this line can
    // cause the refusal.
    Start(IdleHero + 1, 2, QuestLineId::TimeLimited);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("under way"));
    Start(IdleHero, 1, QuestLineId::GuildTimeLimited);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("busy")) << "the hero sent first is away";
    // Without the guild fetch that Edit waits on, which a guildless player is refused.
    server.Edit([](sandbox::Role& role) { role.GuildId = 0; });
    Start(IdleHero + 1, 1, QuestLineId::GuildTimeLimited);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("guild"));
}

// The reset item is taken before any diamonds, and a skip costs what the wait left costs.
TEST_F(QuestHandlers, RenewalsAndSkipsPayTheirWay)
{
    Edit([](sandbox::Role& role) { role.Items[ItemId::QuestReset] = 1; });
    const int64_t cash = Game().Cash();
    Session().NET_RefreshDelayQuest(0, QuestLineId::TimeLimited, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Cash(), cash);
    // The same call with the same price of 0 now fails, because the first one used up the single
    // item.
    Session().NET_RefreshDelayQuest(0, QuestLineId::TimeLimited, Reply(), false);
    EXPECT_FALSE(Outcome()) << "without the item the price is due";

    Start(IdleHero, 1, QuestLineId::TimeLimited);
    ASSERT_TRUE(Outcome()) << error;
    const QuestLineModel& line = Client().Activity().QuestLines().Line(QuestLineId::TimeLimited);
    const int64_t left = line.FinishedDelayQuestAt() - Client().ServerNow();
    ASSERT_GT(left, 300);
    // One diamond for each started 300 seconds: 900 left gives 1199 / 300 = 3, and 901 gives 1200
    // / 300 = 4.
    const int price = static_cast<int>((left + 299) / 300);
    Session().NET_SkipDelayQuest(price, QuestLineId::TimeLimited, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Cash(), cash - price);
    // `line` refers into the client's model, so this reads the finish time as it stands after the
    // skip.
    EXPECT_LE(line.FinishedDelayQuestAt(), Client().ServerNow());
}

} // namespace
} // namespace velmor
