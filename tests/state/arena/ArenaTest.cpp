/*
 * Feeds the arena's models hand-made sync messages and checks the rules they derive: the running
 * round, the state of a duel, votes, morale and registration. Rounds are numbered downward, so a
 * lower number is closer to the final. A sync changes the fields it carries and keeps the others,
 * which several tests use to build up a state step by step.
 */
#include "framework/sync/SyncData.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/arena/ArenaSessionModel.h"

#include <gtest/gtest.h>

#include <tuple>

namespace velmor {

namespace {

TEST(ArenaSessionModel, TheRunningRoundIsTheLatestWithADuel)
{
    ArenaSessionModel season;
    EXPECT_EQ(season.RunningRound(), 7);
    // The duels of earlier rounds stay in the model as each new one arrives, so every pass also
    // shows that the later round wins. Key 36 belongs to round 7, while keys 5 down to 1 belong to
    // the round one higher.
    for (const auto& [key, round] : {std::pair{36, 7}, {5, 6}, {4, 5}, {3, 4}, {2, 3}, {1, 2}}) {
        season.Sync(MsgDecode(FBEncode().addArrayObject(key, {MapElement(key)})));
        EXPECT_EQ(season.RunningRound(), round);
        EXPECT_TRUE(season.GetRound(round)->Contains(key));
    }
    season.Sync(MsgDecode(FBEncode().addString(6, "ann").addLong(23, 41)));
    EXPECT_EQ(season.RunningRound(), 1);
    EXPECT_EQ(season.DataVersion(), 41);
    // Round 1 is reached through the string under key 6 and not through duels, so it has no list.
    // Round 8 lies outside the rounds altogether.
    EXPECT_FALSE(season.GetRound(1));
    EXPECT_FALSE(season.GetRound(8));
}

TEST(ArenaSessionModel, FindsADuelInAnyRoundAndKnowsWhatItsFightsLeft)
{
    using enum ArenaDuel::Fights;
    ArenaSessionModel season;
    // Key 4 holds round 5 and key 3 round 4, so the search has to cross rounds. The second duel
    // carries nothing but its id, hence no winner.
    season.Sync(
        MsgDecode(FBEncode()
                      .addArrayObject(
                          4, {MapElement(501).addInt(0, 501).addString(1, "ann").addString(2, "bo").addString(3, "bo")})
                      .addArrayObject(3, {MapElement(401).addInt(0, 401)})));
    ASSERT_TRUE(season.FindDuel(501));
    EXPECT_EQ(season.FindDuel(501)->Record(), Fought);
    ASSERT_TRUE(season.FindDuel(401));
    EXPECT_EQ(season.FindDuel(401)->Record(), NotFought);
    EXPECT_FALSE(season.FindDuel(301));

    // The winner decides, whatever the score says: a drawn fight leaves the counts short of four.
    const struct {
        const char *teamB, *winner;
        int winsA, winsB;
        ArenaDuel::Fights record;
    } cases[] = {
        {"bo", "ann", 2, 1, Fought}, {"bo", "bo", 0, 0, Fought}, {"bo", "", 3, 1, NotFought},
        {"", "", 0, 0, NotFought},   {"", "ann", 4, 0, Bye},     {"bo", "ann", INT32_MAX, -5, Fought},
    };
    for (const auto& [teamB, winner, winsA, winsB, record] : cases) {
        ArenaDuel duel;
        duel.Sync(
            MsgDecode(FBEncode().addString(1, "ann").addString(2, teamB).addString(3, winner).addInt(10, winsA).addInt(
                11, winsB)));
        EXPECT_EQ(duel.Record(), record) << "won by '" << winner << "', " << winsA << " to " << winsB;
    }
}

TEST(ArenaModel, AllowsThreeVotesADayAndOneForEachWarrior)
{
    ArenaModel arena;
    // Key 4 counts the votes given today, here 2 of 3. Keys 12 and 13 pair one warrior with the
    // round of his vote, and keys 16 and 17 do the same for another.
    arena.Sync(MsgDecode(
        FBEncode().addInt(4, 2).addString(12, "ann").addInt(13, 7).addInt(15, 6).addString(16, "bo").addInt(17, 5)));
    EXPECT_TRUE(arena.CanVote("cy"));
    EXPECT_FALSE(arena.CanVote("ann"));
    EXPECT_FALSE(arena.CanVote("bo"));
    EXPECT_EQ(arena.FindVotedRound("ann"), 7);
    EXPECT_EQ(arena.FindVotedRound("bo"), 5);
    EXPECT_EQ(arena.FindVotedRound("cy"), 0);
    EXPECT_EQ(arena.FindVotedRound(""), 0);

    // Raises the count alone. The third vote closes the day even for a warrior who hasn't had one.
    arena.Sync(MsgDecode(FBEncode().addInt(4, 3)));
    EXPECT_FALSE(arena.CanVote("cy"));
}

TEST(ArenaModel, MoraleGrowsTowardTheFinal)
{
    // The steps shrink toward the final: 10, 8, 6, 4, 2 and 1 add up to 31. Beyond that the bonus
    // stays at 31, even for a negative round.
    for (const auto& [round, percent] :
         {std::pair{8, 0}, {7, 10}, {6, 18}, {5, 24}, {4, 28}, {3, 30}, {2, 31}, {-4, 31}})
        EXPECT_EQ(ArenaModel::FindMoraleBonusPercentOfActiveRound(round), percent) << "round " << round;
}

TEST(ArenaModel, RegistrationStatus)
{
    using enum ArenaModel::Registration;
    // Registration closes at 100, so 99 is still open and 100 is not. Being registered in the same
    // session comes first, even at level 3 and time 200, while a registration for session 1
    // doesn't count in session 2. Level 6 is too low and 7 is enough; session 1 turns level 12
    // away, and session 2 turns 11 away but takes 12.
    const struct {
        int registeredIn, session, level, now;
        ArenaModel::Registration status;
    } cases[] = {
        {1, 1, 3, 200, Registered},   {0, 1, 6, 99, LevelTooLow}, {0, 2, 11, 99, WrongSession},
        {0, 1, 12, 99, WrongSession}, {0, 1, 7, 99, Open},        {1, 2, 12, 99, Open},
        {0, 3, 12, 99, Open},         {0, 1, 7, 100, Closed},
    };
    for (const auto& [registeredIn, session, level, now, status] : cases) {
        ArenaModel arena;
        arena.Sync(MsgDecode(FBEncode().addInt(9, registeredIn)));
        ArenaSessionModel season;
        season.Sync(MsgDecode(FBEncode().addInt(0, session).addLong(12, 100)));
        EXPECT_EQ(arena.RegistrationStatus(season, level, now), status) << "session " << session << ", level " << level;
    }
}

} // namespace

} // namespace velmor
