/*
 * Plays the timed quests of the quest book against the sandbox server, from sending a hero to
 * buying off the wait and renewing the offer. Each test changes the player's role on the server
 * side, acts through the window, and then compares three things: what the window shows, which
 * numbers the command carried, and what the client's model holds. The order matters, since a quest
 * has to be running before its wait can be skipped, and the reset items have to be gone before a
 * renewal costs cash.
 */
#include "data/ids/ItemId.h"
#include "engine/Widgets.h"
#include "journey/events/QuestBookJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/PriceModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using sandbox::Role;

class TimedQuestJourney : public QuestBookJourney {
protected:
    // Sets the number held and does not add to it, so 0 takes away whatever was left.
    void SetResetItems(int count)
    {
        Edit([count](Role& role) { role.Items[ItemId::QuestReset] = count; });
    }

    // Renews the offer of one tab and returns the first two numbers of the command: the price
    // agreed to, then the quest line. The spending is confirmed for a free renewal too, and the
    // pause gives the command time to go out before it is read back.
    std::vector<int> Renew(std::string_view tab)
    {
        ui.Tap(Format("{0}/buttonRefresh", tab));
        ConfirmSpending();
        ui.Wait(0.5);
        return LastSent(Command::RefreshDelayQuest, 2);
    }
};

TEST_F(TimedQuestJourney, AHeroIsSentTheRowsCountDownAndTheWaitIsBoughtOff)
{
    EnterHome();
    const int64_t now = Client().ServerNow();
    int busyHero = 0;
    // One hero is put to work until 600 past the server's clock, well beyond this test, so that
    // the hero list has somebody to leave out.
    Edit([&](Role& role) {
        auto& [id, hero] = *role.Heroes.begin();
        busyHero = id;
        hero.Does = {1, now + 600, 0};
    });
    OpenBook();
    ShowTab("toggleTimeLimit");
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Timed Quests");
    // The rarest kind first, then by id.
    EXPECT_EQ(ui.Read("tabTimeLimit/TimeLimitQuestCell[0]/text/title"), "The Broken Bridge");
    EXPECT_EQ(ui.Read("tabTimeLimit/TimeLimitQuestCell[1]/text/title"), "The Lost Survey");
    EXPECT_EQ(ui.Read("tabTimeLimit/TimeLimitQuestCell[2]/text/title"), "Wolves at the Fold");
    Shot("timed");

    TapToOpen("tabTimeLimit/TimeLimitQuestCell[0]/objDoQuest", "QuestAssignHeroUI");
    // Left to the server, which turns down the empty seat; the dialog stays for another try.
    ui.Tap("QuestAssignHeroUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(LastSent(Command::DoDelayQuest, 1), std::vector{0});
    TapToLeave("MessageUI", "buttonConfirm");
    ASSERT_TRUE(ui.Shows("QuestAssignHeroUI"));
    const HeroSelectList& list = ui.Find("QuestAssignHeroUI/heroSelectList").Get<HeroSelectList>();
    // One fewer than the player's heroes, for the one made busy above; the loop then checks that
    // it is that hero who is missing and not another.
    EXPECT_EQ(list.GetHeroCount(), static_cast<int>(HeroSelectList::PlayerHeroes().size()) - 1);
    for (int i = 0; i < list.GetHeroCount(); ++i)
        EXPECT_NE(list.GetHero(i)->Id(), busyHero) << "a hero at work is not offered";
    ui.Tap("QuestAssignHeroUI/heroSelectList/HeroSelectCell[0]");
    Shot("timed-hero");
    ui.Tap("QuestAssignHeroUI/buttonConfirm");
    ui.WaitUntilGone("QuestAssignHeroUI");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    const std::vector<int> sent = LastSent(Command::DoDelayQuest, 3);
    // The lines below index into the list, so a shorter command has to end the test here.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_GT(sent[0], 0);
    EXPECT_EQ(sent[1], 2) << "the quest's group";
    EXPECT_EQ(sent[2], QuestLineId::TimeLimited);
    EXPECT_GT(Client().GetHero(sent[0])->Job().Id(), 0);

    // Every row waits with the line.
    const int64_t busyUntil = Client().Activity().QuestLines().Line(QuestLineId::TimeLimited).FinishedDelayQuestAt();
    // The timers and the price below are worked out from the time left, which has to be above
    // zero.
    ASSERT_GT(busyUntil, Client().ServerNow());
    EXPECT_FALSE(ui.Shows("tabTimeLimit/objDoQuest"));
    const std::vector<Node> timers = ui.FindAll("tabTimeLimit/runningTimer");
    EXPECT_GE(timers.size(), 3u);
    // The expected text is worked out anew for each label from the same end time, so all rows must
    // agree with the line's one clock and not keep their own.
    for (const Node& timer : timers)
        EXPECT_EQ(Label(timer).GetText(), UIHelper::RunningTimer(busyUntil - Client().ServerNow()));
    const std::string before = ui.Read("tabTimeLimit/TimeLimitQuestCell[0]/runningTimer");
    ui.Wait(1);
    EXPECT_NE(ui.Read("tabTimeLimit/TimeLimitQuestCell[0]/runningTimer"), before);
    Shot("timed-busy");

    // The price is that of the press, and it is asked for twice.
    const int price = DataHelper::CashToSkipDelayQuest(static_cast<int>(busyUntil - Client().ServerNow()));
    // Read before the purchase, so that the drop can be set against the price in the command.
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    TapToOpen("tabTimeLimit/buttonSkip", "ConfirmCashUI");
    ui.Tap("ConfirmCashUI/buttonConfirm");
    ui.WaitFor("ConfirmCash2UI");
    TapToLeave("ConfirmCash2UI", "buttonConfirm");
    ui.WaitUntilGone("ConfirmCashUI");
    EXPECT_EQ(LastSent(Command::SkipDelayQuest, 2), (std::vector<int>{price, QuestLineId::TimeLimited}));
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - price);
    ui.WaitFor("tabTimeLimit/objDoQuest");
    EXPECT_FALSE(ui.Shows("tabTimeLimit/runningTimer"));
}

TEST_F(TimedQuestJourney, TheOfferIsRenewedWithTheResetItemOrAtEachLinesPrice)
{
    EnterHome();
    SetResetItems(2);
    OpenBook();
    ShowTab("toggleTimeLimit");
    EXPECT_EQ(ui.Read("tabTimeLimit/costFree"), "Free (2 left)");
    // A reset item pays, so the price sent is 0 and the label falls from two left to one.
    EXPECT_EQ(Renew("tabTimeLimit"), (std::vector<int>{0, QuestLineId::TimeLimited}));
    EXPECT_EQ(ui.Read("tabTimeLimit/costFree"), "Free (1 left)");

    // With no items left the same button costs cash, and the label changes without the tab being
    // opened again.
    SetResetItems(0);
    const int price = Client().GetPrice(PriceId::RefreshLimitedQuests);
    EXPECT_EQ(ui.Read("tabTimeLimit/costCash"), Format("{0}", price));
    EXPECT_EQ(Renew("tabTimeLimit"), (std::vector<int>{price, QuestLineId::TimeLimited}));

    ShowTab("toggleGuild");
    EXPECT_EQ(ui.Read("QuestUI/textTitle"), "Guild Quests");
    const int guildPrice = Client().GetPrice(PriceId::RefreshGuildQuests);
    // Were both prices equal, the next check could not tell whether the guild tab had charged its
    // own price or that of the timed quests.
    ASSERT_NE(guildPrice, price);
    EXPECT_EQ(Renew("tabGuild"), (std::vector<int>{guildPrice, QuestLineId::GuildTimeLimited}));
    Shot("guild");

    // Without a guild the tab is locked, and nothing counts down there.
    Edit([](Role& role) { role.GuildId = 0; });
    ui.WaitFor("tabGuild/objLockedNotify");
    EXPECT_FALSE(ui.Shows("tabGuild/timeRefresh"));
    EXPECT_FALSE(ui.Shows("QuestUI/imageNotifyGuild"));
    Shot("guild-locked");
}

} // namespace
} // namespace velmor
