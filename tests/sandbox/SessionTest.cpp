/*
 * Runs whole client sessions against the sandbox: the starting state of each kingdom, cash
 * confirmations, refusals, lost links, late replies and chat. Many tests first tell the server how
 * to treat the next command, then send it and wait for the effect in the client's models or
 * recorded dialogs. Time-dependent behaviour is driven by `Pass`, and `Until` must follow it for
 * messages to flow.
 */
#include "SandboxPlayer.h"
#include "data/tables/world/KingdomInfo.h"
#include "framework/net/NetUDPClient.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/InboxModel.h"
#include "state/requests/Connection.h"
#include "state/requests/chat/ChatResponses.h"
#include "state/requests/chat/ChatService.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"

namespace velmor {

namespace {

using testing::HasSubstr;
using OverSockets = SandboxTest;

constexpr int SecondCastle = 6;

TEST_F(OverSockets, EveryKingdomStartsInMidGameWithRoomToAct)
{
    for (const KingdomInfo& kingdom : KingdomInfo::All()) {
        SCOPED_TRACE(kingdom.Name);
        // Each kingdom joins as a further player on the same server, and the earlier ones stay
        // connected.
        const ClientModel& client = Join(kingdom.Name, kingdom.id).Session.Client();
        // Equality can be exact because game time stands still while the client joins.
        EXPECT_EQ(client.ServerNow(), services.Clock().UtcSeconds());
        EXPECT_TRUE(client.IsTutorialFinished());
        ASSERT_TRUE(client.CapitalCastle());
        EXPECT_EQ(client.CapitalCastle()->Buildings().Count(), BuildingTypeCount);
        EXPECT_GT(client.CapitalCastle()->RealFreePop(client.ServerNow(), client), 0);
        EXPECT_GT(DataHelper::GoldPerHour(*client.CapitalCastle(), client), 0);
        EXPECT_LT(client.RealGold(), DataHelper::WarehouseCapacity(client));
        EXPECT_GT(client.UserCastles().InProgressCastles().Count(), 0);
        EXPECT_EQ(client.UserHeroes().Heroes().Count(), 12);
        EXPECT_GT(client.GetHero(kingdom.Leader)->Strength(), 0);
        EXPECT_TRUE(client.GetHero(kingdom.Leader)->IsFullEquipments());
        EXPECT_GT(client.Inventory().Equipments().Count(), 0);
        EXPECT_TRUE(client.MailInbox().CheckGotNewGift());
        EXPECT_EQ(client.ResearchingIds().size(), 1u);
        EXPECT_EQ(client.AvailableResearchSlot(), 1);
        EXPECT_TRUE(client.IsNotifyRecruitSoldiers());
        EXPECT_TRUE(client.IsQuestDone());
        // Each kind of event has one with a reward to claim.
        EXPECT_TRUE(client.Activity().IsNotifyGetRewards(ActivityModel::SeasonalEvents, client.ServerNow()));
        EXPECT_TRUE(client.Activity().IsNotifyGetRewards(ActivityModel::PurchaseEvents, client.ServerNow()));
        for (int line = QuestLineId::Main; line <= QuestLineId::GuildTimeLimited; ++line)
            EXPECT_TRUE(client.Activity().QuestLines().Line(line).HasQuests());
    }
}

TEST_F(OverSockets, CashIsSpentOnlyAfterTheConfirmationUntilToldNotToAsk)
{
    Join();
    const int64_t cash = Game().Cash();
    const auto skip = [&] { Session().NET_SkipMobinhTime(SoldierType::Infantry, 3, Reply()); };
    // The first round confirms without the tick, so the second must ask again. The second sets it,
    // so the skip after the loop must go out unasked.
    for (const bool doNotAskAgain : {false, true}) {
        Edit([&](sandbox::Role& role) { role.Recruiting[SoldierType::Infantry] = {10, role.SettledAt + 900}; });
        const size_t sent = server.Received(Command::SkipMoBinh).size();
        skip();
        // A round trip with no change: had the skip been sent before the confirmation, the server
        // would have received it by now.
        Edit([](sandbox::Role&) {});
        EXPECT_EQ(server.Received(Command::SkipMoBinh).size(), sent);
        // The `Edit` above left its own success in `outcome`, and `Outcome` would return that at
        // once without waiting for the skip.
        outcome.reset();
        EXPECT_EQ(Me().Dialogs.ConfirmCash(doNotAskAgain).Cash, 3);
        EXPECT_TRUE(Outcome());
    }
    Edit([&](sandbox::Role& role) { role.Recruiting[SoldierType::Infantry] = {10, role.SettledAt + 900}; });
    skip();
    EXPECT_TRUE(Outcome());
    // Three skips at 3 each, two confirmed and one unasked.
    EXPECT_EQ(Game().Cash(), cash - 9);
}

TEST_F(OverSockets, ARefusalStillBringsItsSyncData)
{
    Join();
    const int64_t before = Game().Gold();
    Pass(60);
    // The client's own estimate after 60 seconds of production; `Gold` still holds the last synced
    // amount.
    const int64_t projected = Client().RealGold();
    server.RefuseNext(77, "Closed today");
    Session().NET_TakePopSupport(Capital, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_EQ(error, "Closed today (77)");
    EXPECT_GT(projected, before);
    // The synced amount has caught up with the estimate although the command itself was refused.
    EXPECT_EQ(Game().Gold(), projected);
    EXPECT_GT(Client().GetCastle(Capital)->PopSupport(), 0);
}

TEST_F(OverSockets, Status230DemandsAnUpdateInPlaceOfARetry)
{
    Join();
    server.RefuseNext(230, "Too old", true);
    // No callback is given, so the test waits on the recorded flow and not on `Outcome`.
    Session().NET_CheckSession({});
    Until([&] { return Me().Flow.UpdatesRequired == 1; });
    EXPECT_TRUE(Me().Dialogs.NetErrors.empty());
}

TEST_F(OverSockets, ALinkLostInMidRequestIsRetriedWithoutSendingTwice)
{
    Join();
    const int64_t gold = Game().Gold();
    server.DropLinkAtNext();
    Session().NET_UpgradeBuilding(Capital, BuildingType::Farm, 7, 0, Reply());
    // The link is cut after the server has received the command, so the client sees an error and
    // its gold has not changed yet.
    Until([&] { return !Me().Dialogs.NetErrors.empty(); });
    EXPECT_EQ(Game().Gold(), gold);

    // With the server down, the first retry must fail and bring up a second error; only the retry
    // after the restart can succeed.
    server.Stop();
    Me().Dialogs.ConfirmNetError();
    Until([&] { return !Me().Dialogs.NetErrors.empty(); });
    server.Start();
    Me().Dialogs.ConfirmNetError();
    // `Join` brought the role the first time, and the reconnect brings it the second.
    Until([&] { return Me().Flow.RolesArrived == 2 && !Me().Dialogs.IsLoading; });

    // One upgrade received in spite of two retries. Its callback did not run, and the client
    // learns of the spent gold and the running upgrade from the reloaded role.
    EXPECT_EQ(server.Received(Command::UpgradeBuilding).size(), 1u);
    EXPECT_FALSE(outcome);
    EXPECT_LT(Game().Gold(), gold);
    EXPECT_GT(Client().GetCastle(Capital)->FinishedUpgradeAt(), Client().ServerNow());
    EXPECT_TRUE(Client().Activity().QuestLines().Line(QuestLineId::Main).HasQuests());
}

TEST_F(OverSockets, ADelayedReplyArrivesOnTimeAndADroppedOneTimesOut)
{
    Join();
    server.DelayNext(5);
    Session().NET_TakePopSupport(Capital, Reply());
    // The server must be holding the reply before time moves on, or the delay would not be running
    // yet when the clock jumps.
    Until([&] { return server.IsHoldingReply(); });
    EXPECT_FALSE(outcome);
    Pass(5);
    EXPECT_TRUE(Outcome());

    server.DropNext();
    // Another castle, as the support of the first has just been taken.
    Session().NET_TakePopSupport(SecondCastle, Reply());
    Until([&] { return server.IsHoldingReply(); });
    // Far enough for the client to give up on the reply, which the recorded message confirms.
    Pass(31);
    Until([&] { return !Me().Dialogs.NetErrors.empty(); });
    EXPECT_EQ(Me().Dialogs.NetErrors.front().Message, "Send time out!");
}

TEST_F(OverSockets, AnUnknownCommandIsRefusedAndSaysSo)
{
    Join();
    Session().NET_Cheat("gold", Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("does not handle command 32"));
}

TEST_F(OverSockets, TwoClientsChatInEveryChannel)
{
    PlayerSession& aldric = Join("Aldric").Session;
    PlayerSession& berta = Join("Berta", 2).Session;
    const size_t history = berta.Chat().WorldChatHistory().size();
    aldric.CHAT_SendWorld("Hail", {});
    aldric.CHAT_SendGuild("Muster", {});
    aldric.CHAT_SendPrivate("Psst", berta.Client().IndexModel().UserId(), "Berta", {});
    // The private line is sent last, so its arrival at both ends stands for the world and guild
    // lines before it.
    Until([&] { return !berta.Chat().PrivateChat().empty() && !aldric.Chat().PrivateChat().empty(); });

    for (PlayerSession* session : {&aldric, &berta}) {
        EXPECT_EQ(session->Chat().WorldChatHistory().size(), history + 1);
        EXPECT_EQ(session->Chat().WorldChatHistory().back()->UserName(), "Aldric");
        EXPECT_EQ(session->Chat().GuildChatHistory().back()->ChatContent(), "Muster");
        EXPECT_EQ(session->Chat().PrivateChat().Values().front()->ChatRecords.back()->ChatContent(), "Psst");
    }
    // Each side's private channel bears the name of the other person, so Berta's is called after
    // the sender.
    EXPECT_EQ(berta.Chat().PrivateChat().Values().front()->ChannelName, "Aldric");

    server.Notice("The gates open");
    // The notice is popped as it is found, and the wait goes on while the pop yields nothing.
    Until([&] { return static_cast<bool>(berta.Chat().TopBar().PopTopBarNotification()); });
}

TEST_F(OverSockets, ALostChatComesBackByItself)
{
    Join();
    Session().CHAT_SendWorld("Before", {});
    Until([&] { return Session().Chat().LatestChat()->ChatContent() == "Before"; });
    const size_t history = Session().Chat().WorldChatHistory().size();

    server.StopChat();
    Session().CHAT_SendWorld("Lost", {});
    Until([&] { return !Session().Network().NetChatClient().Connected(); });
    server.StartChat();
    // Taken before any frame runs after the restart, so the change made by the reconnect cannot be
    // missed.
    const int revision = Session().Chat().ChatRevision();
    // The condition also moves time: while no link is up or being made, each frame passes a
    // second, since a client waiting to reconnect would otherwise see a clock that stands still.
    Until([&] {
        if (!Session().Network().IsConnecting() && !Session().Network().NetChatClient().Connected())
            Pass(1);
        // A new revision with the old length means that the history was renewed without doubling
        // it, and that the line sent while the chat was down is not in it.
        return Session().Chat().ChatRevision() != revision && Session().Chat().WorldChatHistory().size() == history;
    });
    EXPECT_EQ(Session().Chat().WorldChatHistory().back()->ChatContent(), "Before");
    EXPECT_TRUE(Me().Dialogs.NetErrors.empty());
}

} // namespace

} // namespace velmor
