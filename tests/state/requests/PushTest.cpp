/*
 * Pushes server messages at a loaded or unloaded client and checks what the battle models, war
 * sessions and dialogs make of them. Empty and refused pushes must do no harm at any moment, and
 * only certain commands may carry sync data. Map pushes add profit to the player's merit only once
 * that war's map has been fetched, so those tests set the guild or team and request the map first.
 * Notices wait in one queue per war until they are popped or the map is fetched.
 */
#include "data/text/TextData.h"
#include "framework/net/NetTCPClient.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/Connection.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarSessions.h"

#include <functional>
#include <limits>

namespace velmor {

namespace {

// The tests that walk through these lists cover just what stands here, so a new push command has
// to be added by hand.
constexpr int GamePushes[] = {68, 4, 93, 109, 112, 116, 121, 212, 213, 219, 220, 221, 244, 249, 250, 253, 256, 260};
constexpr int ChatPushes[] = {10, 11, 12, 16, 80, 85, 101};

class Pushes : public WiredPlayer {
protected:
    template <size_t Count>
    void PushEachEmpty(const int (&commands)[Count], void (WiredPlayer::*push)(int, FBEncode))
    {
        // Three poor messages per command: a success without fields, a refusal, and one without
        // even a status.
        for (const int cmd : commands) {
            (this->*push)(cmd, Ok());
            (this->*push)(cmd, Refused(1));
            (this->*push)(cmd, FBEncode());
        }
    }

    void PushGameEmpty() { PushEachEmpty(GamePushes, &Pushes::Push); }
    void PushChatEmpty() { PushEachEmpty(ChatPushes, &Pushes::PushChat); }

    static FBEncode Map(int teamA, int teamB)
    {
        // Team A earns 5 and team B earns 3, so the sum shows which side was credited.
        return Ok(FBEncode().addObject(0, FBEncode().addInt(0, teamA).addInt(1, teamB)).addInt(1, 5).addInt(2, 3));
    }

    WarSessions& wars = player.Wars();
};

// The fixture fails on any exception that a receiver lets out.
TEST_F(Pushes, EmptyOnesLeaveTheClientRunningAtAnyMoment)
{
    PushGameEmpty();
    EXPECT_FALSE(player.IsRoleLoaded);
    EXPECT_FALSE(wars.GuildBattleData || wars.TDCBattleData || wars.ArenaSession || wars.CoLoaMoveInfo);
    EXPECT_TRUE(wars.TDCMatchInfo->Matches().empty());
    EXPECT_EQ(wars.CoLoaRegisterData->Version, 1);

    LoadRole();
    PushChatEmpty();
    // With the role loaded, four fetches get empty answers, so the second round of pushes meets
    // whatever those replies have set up.
    player.NET_Get_LMCMap(1, 0, {}, true);
    player.NET_Get_TDCMap(1, 0, {}, true);
    player.NET_COLOA_GetMap(1, 0, {}, true);
    player.NET_FetchArena(0, {}, true);
    for (int fetch = 0; fetch < 4; ++fetch)
        Answer(NextRequest(), Ok());
    PushGameEmpty();
    EXPECT_TRUE(player.IsRoleLoaded);
    EXPECT_TRUE(player.Network().NetClient().Connected());
}

TEST_F(Pushes, OnlyThreeCarrySyncData)
{
    for (const int cmd : GamePushes) {
        // Back to 0 each time, so a cash of 1 can only come from the push under test.
        SetCash(0);
        Push(cmd, Ok(WithSync(CashElement(1))));
        EXPECT_EQ(player.Client().GameModel().Cash() == 1, cmd == 4 || cmd == 68 || cmd == 93) << cmd;
    }
}

TEST_F(Pushes, AMapPushAddsTheOwnSidesProfitToTheMerit)
{
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 8));
    Sync(SyncElement(ClientModel::PROP_BATTLE).addObject(27, FBEncode().addInt(17, 2)));
    const BattleModel& battle = player.Client().BattleData();
    // No map has been fetched yet, so this push must earn nothing.
    Push(109, Map(8, 9));
    EXPECT_EQ(battle.LMC_CongHuan(), 0);

    player.NET_Get_LMCMap(1, 0, {}, true);
    player.NET_Get_TDCMap(1, 0, {}, true);
    // Guild 8 stands on side A here for 5 and on side B next for 3, which makes 8. Team 2 is then
    // side B of the other war and gets 3.
    Push(109, Map(8, 9));
    Push(109, Map(9, 8));
    Push(213, Map(1, 2));
    EXPECT_EQ(battle.LMC_CongHuan(), 8);
    EXPECT_EQ(battle.LMC_PeakCongHuan(), 8);
    EXPECT_EQ(battle.TDCData().CongHuan(), 3);
}

// Merit and profits are the server's figures and may each stand at the top of `int`: their sums hold there.
TEST_F(Pushes, AMeritAtTheTopPlusAProfitStaysAtTheTop)
{
    constexpr int Top = std::numeric_limits<int>::max();
    const auto map = [](int teamA, int teamB, int profitA, int profitB) {
        return Ok(FBEncode()
                      .addObject(0, FBEncode().addInt(0, teamA).addInt(1, teamB))
                      .addInt(1, profitA)
                      .addInt(2, profitB));
    };
    Sync(SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 8));
    // Adding 10 to `Top - 3` would pass the top by 7, and the peak has only 1 left.
    Sync(SyncElement(ClientModel::PROP_BATTLE)
             .addInt(BattleModel::LMC_CONG_HUAN, Top - 3)
             .addInt(BattleModel::LMC_PEAK_CONG_HUAN, Top - 1)
             .addObject(27, FBEncode().addInt(17, 2).addInt(1, Top - 3)));
    const BattleModel& battle = player.Client().BattleData();
    player.NET_Get_LMCMap(1, 0, {}, true);
    player.NET_Get_TDCMap(1, 0, {}, true);
    Push(109, map(8, 9, 10, 0));
    // One team on both sides: two profits that pass the top together.
    Push(213, map(2, 2, Top, Top));
    EXPECT_EQ(battle.LMC_CongHuan(), Top);
    EXPECT_EQ(battle.LMC_PeakCongHuan(), Top);
    EXPECT_EQ(battle.TDCData().CongHuan(), Top);

    // Starts low to expose a wrapped sum: two profits of `Top` would wrap to -2 and bring the
    // merit from 5 down to 3.
    Sync(SyncElement(ClientModel::PROP_BATTLE).addInt(BattleModel::LMC_CONG_HUAN, 5));
    Push(109, map(8, 8, Top, Top));
    EXPECT_EQ(battle.LMC_CongHuan(), Top) << "two profits together never lower the merit";
}

TEST_F(Pushes, NoticesQueueForTheirWarUntilItsMapIsFetched)
{
    for (const int cmd : {116, 116, 220, 249})
        Push(cmd, Ok(FBEncode().addString(0, std::to_string(cmd))));
    std::string notice;
    // A pop returns how many notices are still waiting after it: one of the two.
    EXPECT_EQ(wars.PopBattleNotifyMessage(notice), 1);
    EXPECT_EQ(notice, "116");
    wars.PopCoLoaWarNotifyMessage(notice);
    EXPECT_EQ(notice, "249");
    // The fetch is not answered here; sending it is enough to empty that war's queue.
    player.NET_Get_TDCMap(1, 0, {}, false);
    EXPECT_EQ(wars.PopTDCNotifyMessage(notice), 0);
    EXPECT_EQ(notice, "");
}

TEST_F(Pushes, AFloodOfNoticesKeepsOnlyTheNewestWaiting)
{
    constexpr int queued = 32;
    for (const int cmd : {116, 220, 249})
        for (int i = 0; i < 1000; ++i)
            Push(cmd, Ok(FBEncode().addString(0, std::to_string(i))));
    std::string notice;
    const std::function<int(std::string&)> pops[] = {
        [this](std::string& text) { return wars.PopBattleNotifyMessage(text); },
        [this](std::string& text) { return wars.PopTDCNotifyMessage(text); },
        [this](std::string& text) { return wars.PopCoLoaWarNotifyMessage(text); }};
    for (const auto& pop : pops) {
        // Of 1000 notices the last 32 wait, from 968 to 999; the first pop gives 968 and leaves
        // 31.
        EXPECT_EQ(pop(notice), queued - 1);
        EXPECT_EQ(notice, std::to_string(1000 - queued));
    }
}

TEST_F(Pushes, AWarsEndIsTitledByItsOutcome)
{
    for (const auto& [cmd, wonTitle] : {std::pair{121, 423}, {219, 425}, {250, 522}}) {
        for (const bool won : {true, false}) {
            Push(cmd, Ok(FBEncode().addBoolean(0, won)));
            // The text for a defeat follows the one for a victory, for example 423 and 424.
            EXPECT_EQ(dialogs.GiftRewards.back().Title, TextData::getClientText(won ? wonTitle : wonTitle + 1));
        }
    }
}

TEST_F(Pushes, OnlyAFreshFetchOfAnotherSessionReplacesTheArena)
{
    const auto fetch = [&](int sessionId, bool init) {
        player.NET_FetchArena(0, {}, init);
        Answer(NextRequest(), Ok(FBEncode().addObject(0, FBEncode().addInt(0, sessionId))));
        return wars.ArenaSession;
    };
    // The same session keeps its object, and so does another session fetched without `init`. Only
    // both together, a new id and `init`, give a new one.
    const auto first = fetch(1, true);
    EXPECT_TRUE(fetch(1, true) == first);
    EXPECT_TRUE(fetch(2, false) == first);
    EXPECT_FALSE(fetch(3, true) == first);
}

TEST_F(Pushes, TheLastSiegeStepIsKeptWithoutItsMapChange)
{
    player.NET_COLOA_GetMap(1, 0, {}, true);
    // The map takes in the change, which raises its version to 1. The kept step holds only the
    // step number and the castle damage, with its data pointer null.
    Push(253, Ok(FBEncode().addObject(0, FBEncode().addInt(99, 1)).addInt(3, 7).addArrayInt(2, {40})));
    EXPECT_EQ(wars.CoLoaBattleData->Version(), 1);
    EXPECT_EQ(wars.CoLoaMoveInfo->Data, nullptr);
    EXPECT_EQ(wars.CoLoaMoveInfo->MoveStep, 7);
    EXPECT_EQ(wars.CoLoaMoveInfo->DecHpOfCastle, std::vector{40});
}

} // namespace

} // namespace velmor
