#include "SandboxPlayer.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/war/ArenaResponses.h"
#include "state/requests/war/WarSessions.h"

#include <optional>
#include <tuple>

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

    /// Whether the server sends a script for the fight; a refusal fails the test.
    bool HasScript(int duelId, int fight)
    {
        std::optional<bool> script;
        Session().NET_ArenaLoadDuelScript(duelId, fight, Owned([&](const ArenaLoadCBScriptResponse& reply) {
                                              EXPECT_TRUE(reply.Success());
                                              script = static_cast<bool>(reply.Script);
                                          }));
        Until([&] { return script.has_value(); });
        return *script;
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

TEST_F(FastArena, ADecidedDuelHasTheScriptsOfItsFourFights)
{
    Fetch();
    Pass(90);
    Fetch();
    EXPECT_FALSE(HasScript(501, 1)) << "drawn, not fought";
    Pass(90);
    Fetch();
    for (int fight = 1; fight <= 4; ++fight)
        EXPECT_TRUE(HasScript(501, fight)) << "fight " << fight;
    // A drawn fight leaves the score short of four, and is still on record.
    Edit([](sandbox::Role& role) { role.Arena.Season.Duels[5][0].WinsB = 0; });
    EXPECT_TRUE(HasScript(501, 4)) << "a duel won 3 to 0";
    Edit([](sandbox::Role& role) { role.Arena.Season.Duels[5][0].TeamB.clear(); });
    EXPECT_FALSE(HasScript(501, 1)) << "a warrior without an opponent fought nothing";
}

} // namespace
} // namespace velmor
