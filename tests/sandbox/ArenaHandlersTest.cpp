#include "SandboxPlayer.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {
namespace {

/// A ruler made while the sandbox runs its arena fast.
class FastArena : public SandboxTest {
protected:
    FastArena()
    {
        server.WithWorld([](sandbox::World& world) { world.FastArena = true; });
        Join();
        madeAt = services.Clock().UtcSeconds();
    }

    const ArenaSessionModel& Fetch()
    {
        Session().NET_FetchArena(0, Reply(), true);
        EXPECT_TRUE(Outcome()) << error;
        return *Session().Wars().ArenaSession;
    }

    int64_t madeAt = 0;
};

TEST_F(FastArena, DrawsAndFightsEachRoundWithinMinutes)
{
    const ArenaSessionModel* season = &Fetch();
    EXPECT_EQ(season->StopRegisterAt() - madeAt, 90);
    // Seconds after the role was made: the close of each round's voting and its fights, which draw the next.
    for (const auto& [round, voteCloses, fights] :
         {std::tuple{5, 150, 180}, {4, 240, 270}, {3, 330, 360}, {2, 420, 450}}) {
        EXPECT_EQ(season->StopVoteTime()[round] - madeAt, voteCloses) << "round " << round;
        EXPECT_EQ(season->StartTime()[round] - madeAt, fights) << "round " << round;
    }

    Session().NET_ArenaRegister(Reply());
    ASSERT_TRUE(Outcome()) << error;
    Pass(90);
    season = &Fetch();
    EXPECT_EQ(season->RunningRound(), 5);
    EXPECT_EQ(season->GetRound(5)->Count(), 8);
    Pass(90);
    EXPECT_EQ(Fetch().RunningRound(), 4);
    Pass(3 * 90);
    EXPECT_FALSE(Fetch().Champion().empty()) << "the season is over in under eight minutes";
}

} // namespace
} // namespace velmor
