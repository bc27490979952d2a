/*
 * Tests what a client makes of the event records a server sends: whether a reward is waiting,
 * whether the event is hidden and which end time it reports. A test builds a Player, syncs encoded
 * fields into its ClientModel at a fixed time and then queries the model. Check runs that path for
 * one table row, and the two table-driven tests at the top feed it. Later tests look at defaults,
 * at several messages sent to one player, and at badges, payment milestones and the jackpot.
 */
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "engine/core/Clock.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

constexpr int Now = 1000;

/// The non-zero positions of a record.
using Positions = std::map<int, int>;

struct Player {
    ManualClock clock{Now};
    ClientModel client{clock};

    void SyncActivity(FBEncode fields)
    {
        client.NetSync(MsgDecode(fields.addInt(SyncModel::PROP_SYNC_KEY, ClientModel::PROP_ACTIVITY)));
    }

    // Positions left out are sent as 0, so a case names just the values that matter. Positions
    // must lie between 0 and 12, the slots of the array below.
    void SyncEvent(int eventId, const Positions& positions)
    {
        // Events 1 to 19 travel as a plain array under a key of their own; event 6, for instance,
        // under key 7. Others, such as 20, go into the map at key 33 under their event id.
        static const std::map<int, int> ownKeys{{1, 11},  {2, 12},  {3, 13},  {4, 14},  {5, 15},  {6, 7},   {7, 16},
                                                {8, 8},   {9, 9},   {10, 17}, {11, 18}, {12, 19}, {13, 23}, {14, 24},
                                                {15, 26}, {16, 30}, {17, 29}, {18, 31}, {19, 32}};
        std::vector<int> values(13);
        for (const auto& [position, value] : positions)
            values[position] = value;
        SyncActivity(ownKeys.contains(eventId) ? FBEncode().addArrayInt(ownKeys.at(eventId), values)
                                               : FBEncode().addMapArrayInt(33, {{eventId, values}}));
    }
};

// Bit flags, because a record can be both: event 4 with just {1, 1} has a reward and is hidden,
// which is Reward | Hidden, or 3.
enum Status { Idle = 0, Reward = 1, Hidden = 2 };

struct Case {
    int eventId;
    Positions positions;
    int status;
    // An absolute time, not the seconds left: event 1 ending at Now reports 1000. Rows that leave
    // it out expect 0.
    int countdown = 0;
};

void Check(const Case& expected)
{
    SCOPED_TRACE("event " + std::to_string(expected.eventId) + " " + testing::PrintToString(expected.positions));
    Player player;
    player.SyncEvent(expected.eventId, expected.positions);
    EXPECT_EQ(player.client.IsNotifyGetReward(expected.eventId), (expected.status & Reward) != 0);
    EXPECT_EQ(player.client.IsEventDeactived(expected.eventId), (expected.status & Hidden) != 0);
    EXPECT_EQ(player.client.EventExpiredTime(expected.eventId), expected.countdown);
}

TEST(Events, EachRecordTellsItsRewardVisibilityAndCountdown)
{
    // Neighbouring rows often change one value to find an edge. Event 3 has its reward when
    // position 2 is Now, but not yet at Now + 1. Event 5 is rewarded with 9 at both positions 5
    // and 6, while 8 at position 5 falls short. Event 2 is idle when position 3 is Now and hidden
    // at Now - 1.
    const Case cases[] = {
        {1, {{1, 1}, {2, Now}}, Idle, Now},
        {1, {{1, 1}, {2, Now - 1}}, Idle},
        {1, {{1, 1}, {2, Now}, {3, 1}}, Reward},
        {1, {{0, 1}, {2, Now}, {3, 1}}, Hidden},
        {2, {{0, 2}, {2, 5}, {3, Now + 1}}, Reward},
        {2, {{0, 3}, {2, 5}, {3, Now + 1}}, Idle},
        {2, {{1, 1}, {2, 5}, {3, Now + 1}}, Idle},
        {2, {{2, 5}, {3, Now}}, Idle},
        {2, {{2, 5}, {3, Now - 1}}, Hidden},
        {3, {{1, 1}, {2, Now}}, Reward},
        {3, {{1, 1}, {2, Now + 1}}, Idle},
        {3, {}, Hidden},
        {4, {{1, 1}, {3, Now + 1}}, Reward},
        {4, {{1, 1}, {2, 1}, {3, Now + 1}}, Idle},
        {4, {{1, 1}, {3, Now}}, Idle},
        {4, {{1, 1}}, Reward | Hidden},
        {5, {{2, 1}, {5, 9}, {6, 9}}, Reward},
        {5, {{2, 1}, {5, 8}, {6, 9}}, Idle},
        {5, {{2, 1}, {3, Now}}, Idle},
        {5, {{1, 1}, {2, 1}}, Idle},
        {6, {{4, 1}}, Reward},
        {6, {{4, -1}}, Idle},
        {6, {{2, 1}, {4, 1}}, Idle},
        {7, {{3, 2}, {4, 2}, {6, 1}, {9, 5}}, Reward},
        {7, {{1, 1}, {3, 2}, {4, 2}, {6, 1}, {9, 5}}, Idle},
        {7, {{1, 1}, {3, 5}, {6, 1}, {9, 5}}, Reward},
        {7, {{1, 1}, {5, 1}, {6, 1}, {8, 1}}, Reward},
        {7, {{1, 1}, {2, 1}, {8, 1}}, Idle},
        {8, {{3, 1}, {4, 5}}, Reward, 5},
        {9, {{5, 1}}, Reward},
        {9, {{2, 1}, {5, 1}}, Idle},
        {10, {}, Reward},
        {10, {{2, 1}}, Idle},
        {11, {{1, 1}}, Reward},
        {11, {{1, 1}, {5, 1}}, Hidden},
        {12, {{1, 1}}, Reward},
        {12, {{1, 1}, {4, 1}}, Hidden},
        {15, {{3, 2}, {4, 1}}, Reward},
        {15, {{5, 2}, {6, 1}}, Reward},
        {15, {{3, 1}, {4, 1}, {5, 1}, {6, 1}}, Idle},
        {15, {{1, 1}, {3, 1}, {5, 1}}, Hidden},
        {17, {{4, 2}, {5, 1}, {7, Now}}, Reward},
        {17, {{2, 1}, {4, 2}}, Hidden},
        {18, {{1, 1}, {4, 1}}, Reward | Hidden},
        {27, {{2, 2}, {3, 1}, {7, Now}}, Reward, Now},
        {31, {{2, 2}, {3, 2}, {7, Now - 1}}, Idle},
        {34, {{2, 2}, {5, 1}}, Hidden},
        {30, {{0, 1}, {1, Now}}, Hidden, Now},
        {33, {{3, 1}, {4, Now}}, Hidden, Now},
        {99, {{1, 1}, {2, 1}}, Idle},
    };
    for (const Case& expected : cases)
        Check(expected);
}

TEST(Events, MilestoneRecordsReadTheirOwnLayouts)
{
    // From firstClaimable to expiredAt the members are positions in the record; the last two are
    // expected end times. For event 14, positions 2 to 4 are claimable, and as many again, 5 to 7,
    // stand for milestones already taken.
    const struct {
        int eventId, firstClaimable, lastClaimable, lastTaken, hide, expiredAt, countdown, countdownOnceTaken;
    } layouts[] = {
        {13, 1, 2, 4, 6, 12, 0, 0},   {14, 2, 4, 7, 9, 11, Now, 0},   {16, 1, 2, 4, 6, 9, 0, 0},
        {19, 1, 4, 8, 10, 12, 0, 0},  {20, 2, 4, 7, 9, 11, Now, Now}, {21, 3, 5, 8, 10, 12, Now, 0},
        {22, 2, 4, 7, 9, 11, Now, 0}, {24, 1, 3, 6, 8, 10, Now, Now}, {26, 2, 4, 7, 9, 11, Now, Now},
    };
    for (const auto& event : layouts) {
        Check({event.eventId, {{event.firstClaimable, 1}, {event.expiredAt, Now}}, Reward, event.countdown});
        // An end time in the past drops the countdown to 0, but neither removes the reward nor
        // hides the event.
        Check({event.eventId, {{event.lastClaimable, 1}, {event.expiredAt, Now - 1}}, Reward});
        Check({event.eventId, {{event.lastClaimable + 1, 1}}, Idle});
        Check({event.eventId, {{event.lastClaimable, 1}, {event.hide, 1}}, Hidden});
        // Once the last milestone is taken, events 20, 24 and 26 still report their end time,
        // while the others report 0.
        Check({event.eventId, {{event.lastTaken, 1}, {event.expiredAt, Now}}, Idle, event.countdownOnceTaken});
    }
}

TEST(Events, WhichEventsAreHiddenBeforeAnythingIsSent)
{
    Player player;
    std::vector<int> hidden;
    for (int eventId = 0; eventId <= 36; ++eventId)
        if (player.client.IsEventDeactived(eventId))
            hidden.push_back(eventId);
    EXPECT_EQ(hidden, (std::vector{1, 2, 3, 4, 20, 21, 22, 23, 24, 25, 26, 32, 35}));
}

TEST(Events, ARemovedEventIsHiddenUntilItIsSentAgain)
{
    Player player;
    // An empty array under its id withdraws an event. Event 27 is visible by default, so its being
    // hidden here is the effect of this message.
    player.SyncActivity(FBEncode().addMapArrayInt(33, {{27, {}}}));
    EXPECT_TRUE(player.client.IsEventDeactived(27));
    EXPECT_FALSE(player.client.IsNotifyGetReward(27));
    EXPECT_EQ(player.client.EventExpiredTime(27), 0);

    player.SyncEvent(27, {{2, 1}});
    EXPECT_FALSE(player.client.IsEventDeactived(27));
    EXPECT_TRUE(player.client.Activity().GetEvent<EventDec2017Model>(27)->CanGetReward());
    EXPECT_FALSE(player.client.Activity().GetEvent<EventSuKienKMModel>(27));
}

TEST(Events, ARewardLightsOnlyItsOwnGroupsBadge)
{
    // Pairs of an event and the group whose badge it lights. Group 0 means none: event 26 has a
    // reward waiting, yet no badge shows it.
    for (const auto& [eventId, litGroup] : {std::pair{8, 1}, {21, 2}, {24, 2}, {19, 3}, {32, 3}, {26, 0}}) {
        Player player;
        // These two have a reward waiting until the server says otherwise.
        player.SyncEvent(7, {{1, 1}, {2, 1}, {8, 1}});
        player.SyncEvent(10, {{2, 1}});
        player.SyncEvent(eventId, {{3, 1}});

        // Asserted first, because an unlit badge proves nothing if the event has no reward.
        ASSERT_TRUE(player.client.IsNotifyGetReward(eventId));
        EXPECT_EQ(player.client.Activity().IsNotifyGetRewards(Now), litGroup != 0) << eventId;
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(player.client.Activity().IsNotifyGetRewards(group, Now), group == litGroup) << eventId;
    }
}

TEST(Events, TheSealEventNeedsAnIdAndCountsDownEvenWhenOver)
{
    Player player;
    player.SyncActivity(FBEncode().addObject(50, FBEncode().addInt(0, 35).addLong(4, Now - 9)));
    EXPECT_FALSE(player.client.IsEventDeactived(35));
    EXPECT_FALSE(player.client.IsNotifyGetReward(35));
    // The end time comes back as sent, 991, although it has passed; event 1 reports 0 in that
    // case.
    EXPECT_EQ(player.client.EventExpiredTime(35), Now - 9);

    player.SyncActivity(FBEncode().addObject(
        50, FBEncode().addBoolean(2, true).addObject(6, FBEncode().addMapArrayInt(2, {{1, {7, 3, 3}}}))));
    EXPECT_TRUE(player.client.IsEventDeactived(35));
    EXPECT_TRUE(player.client.IsNotifyGetReward(35));
}

TEST(Events, FlowersAndPetalsLightTheFlowerEvent)
{
    TFlowerTimeLineReward gift;
    gift.id = 4;
    gift.NeedTFlower = 10;
    TFlowerTimeLineReward::Add(gift);

    // Either 25 flowers or the 10 petals that gift 4 needs are enough, while 24 and 9 fall just
    // short of both. In the last row gift 4 is already opened, so its petals light nothing.
    const struct {
        int flowers, petals, opened;
        bool lit;
    } cases[] = {{24, 9, 0, false}, {25, 0, 0, true}, {0, 10, 0, true}, {0, 10, 4, false}};
    for (const auto& [flowers, petals, opened, lit] : cases) {
        Player player;
        player.client.NetSync(
            MsgDecode(SyncElement(ClientModel::PROP_INVENTORY).addMapInt(0, {{88, flowers}, {89, petals}})));
        player.SyncActivity(FBEncode().addArrayInt(35, {opened}));
        EXPECT_EQ(player.client.IsNotifyGetReward(30), lit);
    }
    // The table is static and would carry the gift into later tests. A failed EXPECT_EQ does not
    // leave the test, so this line is still reached.
    TFlowerTimeLineReward::Clear();
}

TEST(Events, PaymentMilestonesStayActiveUntilAllAreClaimed)
{
    const struct {
        std::vector<int> statuses;
        bool active, claimable;
    } cases[] = {{{}, false, false}, {{2, 0}, true, false}, {{2, 1}, true, true}, {{2, 2}, false, false}};
    for (const auto& [statuses, active, claimable] : cases) {
        Player player;
        player.SyncActivity(FBEncode().addObject(47, FBEncode().addArrayInt(1, statuses)));
        EXPECT_EQ(player.client.Activity().IsPaymentMilestonesActive(), active);
        EXPECT_EQ(player.client.Activity().IsNotifyPaymentMilestones(), claimable);
    }
}

TEST(Jackpot, TheBigPrizeFollowsWhicheverCameLast)
{
    Player player;
    player.SyncActivity(FBEncode().addObject(25, FBEncode().addInt(5, 700)));
    EXPECT_EQ(player.client.BigJackpotCash(), 700);
    player.client.SyncBigJackpotCash(900);
    // This message has no amount at key 5, yet it displaces the 900 set directly: the 700 received
    // earlier is still stored and counts again. The latest source wins, not the larger amount.
    player.SyncActivity(FBEncode().addObject(25, FBEncode().addInt(2, 1)));
    EXPECT_EQ(player.client.BigJackpotCash(), 700);
}

} // namespace

} // namespace velmor
