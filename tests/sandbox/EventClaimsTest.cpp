#include "SandboxPlayer.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/requests/quests/QuestResponses.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class EventClaims : public SandboxTest {
protected:
    EventClaims() { Join(); }

    bool Claim(int eventId)
    {
        outcome.reset();
        Session().NET_GetEventReward(
            eventId, Owned([this](const ReceiveEventRewardResponse& reply) { outcome = reply.Success(); }));
        return Outcome();
    }

    bool Waits(int eventId) { return Client().Activity().IsNotifyGetReward(eventId, Client().ServerNow()); }
};

// What a new role can claim of each event is taken once, and the record the client reads says so after.
TEST_F(EventClaims, EachClaimableEventGivesOnceAndItsRecordFollows)
{
    for (const int eventId : {3, 5, 10, 12, 13, 14, 23, 24, 32}) {
        SCOPED_TRACE(eventId);
        EXPECT_TRUE(Waits(eventId));
        EXPECT_TRUE(Claim(eventId)) << error;
        EXPECT_FALSE(Waits(eventId));
        EXPECT_FALSE(Claim(eventId));
        EXPECT_THAT(error, HasSubstr("Nothing of this event"));
    }
    // The gem packs go one by one, the free one first.
    EXPECT_TRUE(Claim(15)) << error;
    EXPECT_TRUE(Claim(15)) << error;
    EXPECT_FALSE(Waits(15));
}

TEST_F(EventClaims, TakenNotReachedAndHiddenEventsGiveNothing)
{
    // The login streak is taken today, Mentors' Day has reached nothing, and Harvest Moon is hidden although it
    // flags a milestone.
    for (const int eventId : {9, 26, 21, 25}) {
        SCOPED_TRACE(eventId);
        EXPECT_FALSE(Waits(eventId));
        EXPECT_FALSE(Claim(eventId));
    }
}

} // namespace
} // namespace velmor
