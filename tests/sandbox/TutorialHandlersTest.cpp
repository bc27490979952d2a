/*
 * Checks how the sandbox starts, stores and rewards tutorials, as seen in the client's models. The
 * world's SkipTutorial flag decides how a joining role begins, so each test sets it before Join.
 * The later requests build on each other: the reward can be claimed once, and a failed quiz uses
 * that claim up.
 */
#include "SandboxPlayer.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"

namespace velmor {

namespace {

using Tutorials = SandboxTest;

constexpr int ScreenTutorials[] = {20, 26, 36, 45, 101};
constexpr int Finished = IndexModel::FinishedTutorialStep;
constexpr int ScreenTutorialsFrom = 2001000;

TEST_F(Tutorials, ANewRolePlaysTheTutorialAndTodaysRoleHasItBehindIt)
{
    // Each round joins under another name, so the second role starts afresh with the changed flag
    // and doesn't carry over Aldric's progress.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "today's role" : "new role");
        server.WithWorld([skip](sandbox::World& world) { world.SkipTutorial = skip; });
        const ClientModel& client = Join(skip ? "Brenna" : "Aldric").Session.Client();
        EXPECT_EQ(client.IndexModel().TutorialStep(), skip ? Finished : 0);
        EXPECT_EQ(client.IndexModel().GotTutorialReward(), skip);
        EXPECT_EQ(client.IndexModel().TutorialVersion(), ScreenTutorialsFrom);
        for (const int tutorial : ScreenTutorials)
            EXPECT_EQ(client.GetContextTutorialStep(tutorial), skip ? Finished : 0) << tutorial;
        // The castle that the tutorial conquers waits under conquest; its map unit takes taps either way.
        const int conquered = KingdomInfo::Get(client.IndexModel().KingdomId()).TutorCastle;
        // The castle is in exactly one of the two sets: occupied once the tutorial is behind the
        // role, in progress before that.
        EXPECT_EQ(client.UserCastles().OccupiedCastles().Contains(conquered), skip);
        EXPECT_EQ(client.UserCastles().InProgressCastles().Contains(conquered), !skip);
    }
}

TEST_F(Tutorials, StepsAreStoredAndSyncedAndTheQuizRewardGoesOnlyToAPass)
{
    server.WithWorld([](sandbox::World& world) { world.SkipTutorial = false; });
    Join();
    Session().NET_SaveTutorialStep(7, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().IndexModel().TutorialStep(), 7);
    Session().NET_SaveContextTutorial(20, 23, false, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().GetContextTutorialStep(20), 23);
    // Tutorial 26 still stands at 0 after 20 was saved at 23, so steps are kept for each tutorial
    // separately.
    EXPECT_EQ(Client().GetContextTutorialStep(26), 0);

    const int64_t cash = Game().Cash();
    // A failed quiz succeeds as a request and marks the reward as taken, yet pays no cash.
    Session().NET_GetTutorialReward(false, 8, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
    EXPECT_EQ(Game().Cash(), cash);
    // A failed quiz has used the reward up.
    Session().NET_GetTutorialReward(true, 7, Reply());
    EXPECT_FALSE(Outcome());

    // Giving the claim back lets the very request that was just refused succeed, which shows that
    // this flag alone stood in its way.
    Edit([](sandbox::Role& role) { role.GotTutorialReward = false; });
    Session().NET_GetTutorialReward(true, 7, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_GT(Game().Cash(), cash);
    EXPECT_TRUE(Client().IndexModel().GotTutorialReward());
}

} // namespace

} // namespace velmor
