/*
 * Plays three seasonal offers against the sandbox server: the payment milestones, the seal week
 * and the flower festival. Each test opens a window from the home, claims or buys there, and
 * compares what the window shows with the commands sent and, in places, with the client's models.
 * Replies arrive after a tap, so TakeReward waits for the reward window before closing it. The
 * tests lean on the sandbox role's starting figures, such as 350 cash topped up, 27 flowers and 45
 * petals, and changing those changes the numbers expected here.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "engine/device/Store.h"
#include "engine/widgets/Button.h"
#include "sandbox/world/PaymentWorld.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SeasonalEventsJourney : public Journey {
protected:
    // Waits for the reward window first, since it opens only when the server's reply is in.
    // Closing it also clears the way for the next tap.
    void TakeReward()
    {
        ui.WaitFor("GiftCodeRewardsUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }

    bool Interactable(std::string_view path) { return Button(ui.Find(path)).IsInteractable(); }

    // Counts from the client's own inventory, so it shows a change only once the server's reply
    // has been applied.
    int Items(int itemId) { return Client().Inventory().GetItemCount(itemId); }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("events/seasonal/{0}", name)); }
};

constexpr const char* MilestoneRow = "EventPaymentMilestonesUI/EventRewardRow";

TEST_F(SeasonalEventsJourney, MilestonesAreListedByTheirCashAndATopUpMakesTheNextOneClaimable)
{
    // The store is made available before the home is entered, for the top-up later in this test
    // goes through it.
    services.Store().Available = true;
    EnterHome();
    TapToOpen("HomeOffers/objEventPayMilestones", "EventPaymentMilestonesUI");
    ui.Wait(0.3);
    Shot("milestones");
    // With 350 topped up, the milestones at 100 and 300 are reached and those at 800 and 2000 are
    // not.
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/totalCash"), "350");
    EXPECT_EQ(ui.Read(Format("{0}[0]/eventName", MilestoneRow)), "Top up 100");
    EXPECT_EQ(ui.Read(Format("{0}[3]/eventName", MilestoneRow)), "Top up 2000");
    // The first is claimed already: its mark, and no button.
    EXPECT_TRUE(ui.Shows("EventPaymentMilestonesUI/objStatusReceived"));
    EXPECT_FALSE(ui.Shows("EventPaymentMilestonesUI/buttonReward"));
    EXPECT_FALSE(ui.Shows(Format("{0}[0]/objNotify", MilestoneRow)));
    EXPECT_TRUE(ui.Shows(Format("{0}[1]/objNotify", MilestoneRow))) << "350 reaches 300";

    ui.Tap(Format("{0}[2]", MilestoneRow));
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/milestoneName"), "Rewards for 800 Diamonds");
    EXPECT_FALSE(Interactable("EventPaymentMilestonesUI/buttonReward")) << "not reached";

    ui.Tap(Format("{0}[1]", MilestoneRow));
    ui.Tap("EventPaymentMilestonesUI/buttonReward");
    TakeReward();
    // Rows count from 0 and milestone ids from 1, so the second row claims milestone 2.
    EXPECT_THAT(LastSent(Command::PaymentMilestoneReward, 1), ElementsAre(2));
    EXPECT_TRUE(ui.Shows("EventPaymentMilestonesUI/objStatusReceived"));
    EXPECT_FALSE(ui.Shows(Format("{0}[1]/objNotify", MilestoneRow)));

    // A verified top-up of 500 takes the total to 850, past the third milestone.
    services.Store().Listener.OnPurchased({"pack_medium", "", sandbox::StoreReceipt("pack_medium", "order-1")});
    // Waits on the model and not on the window, because the open window keeps its old total of 350
    // and would never show that the top-up is in.
    ui.WaitUntil([&] { return Client().Activity().PaymentMilestonesModel().TotalCash() > 350; }, "the top-up");
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/totalCash"), "350") << "drawn when the window opens";
    TapToLeave("EventPaymentMilestonesUI");
    TapToOpen("HomeOffers/objEventPayMilestones", "EventPaymentMilestonesUI");
    ui.Wait(0.3);
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/totalCash"), "850");
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/milestoneName"), "Rewards for 300 Diamonds")
        << "the milestone chosen last stays chosen";
    // 850 is past 800, so the third row now has its mark.
    EXPECT_TRUE(ui.Shows(Format("{0}[2]/objNotify", MilestoneRow)));
    ui.Tap(Format("{0}[2]", MilestoneRow));
    ui.Tap("EventPaymentMilestonesUI/buttonReward");
    TakeReward();
    EXPECT_THAT(LastSent(Command::PaymentMilestoneReward, 1), ElementsAre(3));
}

TEST_F(SeasonalEventsJourney, TheSealWeekClaimsAQuestGivesItsFreePackAndBuysOnceForTwoQuickTaps)
{
    EnterHome();
    TapToOpen("HomeEventIcons/eventIcon35", "EventSealEnhanceUI");
    ui.Wait(0.3);
    Shot("seal-quests");
    EXPECT_TRUE(ui.Shows("EventSealEnhanceUI/objNotifyMain"));
    EXPECT_TRUE(ui.Shows("EventSealEnhanceUI/objNotifyShop")) << "the free pack waits";
    // Finished quests first: the hall and the post, then the goal quest without a goal entry, at 0.
    EXPECT_EQ(ui.Read("tabMain/EventSealQuestRow[2]/description"), "Enhance seals 0/10 times.");
    EXPECT_FALSE(ui.Shows("tabMain/EventSealQuestRow[2]/objGetReward"));
    EXPECT_TRUE(ui.Shows("tabMain/EventSealQuestRow[0]/objGetReward"));

    ui.Tap("tabMain/EventSealQuestRow[0]/objGetReward");
    TakeReward();
    // The same command serves the quest book; here its first value is 35, the event, and its last
    // is the quest claimed.
    EXPECT_THAT(LastSent(Command::QuestReward, 3), ElementsAre(35, 1, 35001));
    ui.Wait(0.3);
    // The claimed quest leaves the list, so the rows below it move up.
    EXPECT_EQ(ui.FindAll("tabMain/EventSealQuestRow").size(), 3u);

    ui.Tap("EventSealEnhanceUI/toggleShop");
    ui.Wait(0.3);
    Shot("seal-shop");
    EXPECT_EQ(ui.Read("tabShop/EventSealShopRow[1]/costSaleOff"), "-30%");
    ui.Tap("tabShop/EventSealShopRow[0]/buttonBuy");
    TakeReward();
    EXPECT_THAT(LastSent(Command::BuySealEventItem, 3), ElementsAre(1, 1, 0));
    EXPECT_TRUE(ui.Shows("tabShop/EventSealShopRow[0]/objFreeReceived"));
    EXPECT_FALSE(ui.Shows("EventSealEnhanceUI/objNotifyShop"));

    // The purchase goes without the overlay: a second tap before the reply must not buy again.
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    // Holding the reply back keeps the purchase open while the second tap and its confirmation go
    // in. Without the delay the first purchase could be over by then, and the second would be a
    // purchase of its own.
    server.DelayNext(2);
    ui.Tap("tabShop/EventSealShopRow[1]/buttonBuy");
    ConfirmSpending();
    ui.Tap("tabShop/EventSealShopRow[1]/buttonBuy");
    ConfirmSpending();
    ui.Wait(1);
    TakeReward();
    // The log covers the whole test, so the free pack taken earlier is one of the two. Cash falls
    // by 350 once, and one of the three allowed is used, which leaves 2/3.
    EXPECT_EQ(server.Received(Command::BuySealEventItem).size(), 2u) << "the free pack and one paid";
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - 350);
    EXPECT_EQ(ui.Read("tabShop/EventSealShopRow[1]/shopCount"), "Left: 2/3");

    // Hiding the event on the server must close the window that the player still has open.
    Edit([](sandbox::Role& role) { role.Seasonal.SealWeekHidden = true; });
    ui.WaitUntil([&] { return !ui.Shows("EventSealEnhanceUI"); }, "the window to close");
}

TEST_F(SeasonalEventsJourney, ATimeLineGiftStandsAndReadsAtTheNeedThatTheTablesGiveIt)
{
    EnterHome();
    // The third gift needs the 45 petals that the player holds, where the sample tables say 60.
    const TFlowerTimeLineReward original = TFlowerTimeLineReward::Get(3);
    // The row is changed in a copy and put in place of the original before the window opens. The
    // tables are reached by static calls and do not belong to the fixture, so the last line of the
    // test puts the original back for the tests that follow.
    TFlowerTimeLineReward lowered = original;
    lowered.NeedTFlower = 45;
    TFlowerTimeLineReward::Add(lowered);
    TapToOpen("HomeEventIcons/eventIcon30", "Tet2018UI");
    ui.Tap("Tet2018UI/toggleRewards");
    ui.Wait(0.3);
    const Rect bar = ui.Find("tabReward/timelineProgress").ScreenRect();
    // The bar stands for 100 petals, so a need of 45 belongs 45% along it. The gift's centre may
    // be off by 1% of the bar's width.
    EXPECT_NEAR(ui.Find("tabReward/gift3").ScreenRect().Center().x, bar.origin.x + 0.45f * bar.size.x,
                bar.size.x * 0.01f);
    EXPECT_EQ(ui.Read("tabReward/gift3/needText"), "45 petals");
    EXPECT_TRUE(ui.Find("tabReward/gift3/button").Property<bool>("reached"));
    TFlowerTimeLineReward::Add(original);
}

TEST_F(SeasonalEventsJourney, TheFlowerFestivalOpensItsBigGiftOnceForTwoTapsAndTheReachedGiftsOfTheTimeLine)
{
    EnterHome();
    TapToOpen("HomeEventIcons/eventIcon30", "Tet2018UI");
    ui.Wait(0.3);
    Shot("flower-instructions");
    EXPECT_TRUE(ui.Shows("Tet2018UI/objNotifyRewards")) << "27 flowers open a big gift";

    ui.Tap("Tet2018UI/toggleQuest");
    ui.Wait(0.3);
    Shot("flower-tasks");
    EXPECT_EQ(ui.Read("tabQuest/Tet2018QuestCell[0]/numFlowers"), "1/1");
    EXPECT_EQ(ui.Read("tabQuest/Tet2018QuestCell[2]/numFlowers"), "2/10");

    ui.Tap("Tet2018UI/toggleRewards");
    ui.Wait(0.3);
    Shot("flower-gifts");
    EXPECT_EQ(ui.Read("tabReward/numFlowerPetals"), "45");
    // The bar is filled to 45 of 100 petals, and each gift stands over its own need: the fill ends midway from the
    // gift for 40 to the one for 60, not under the latter.
    const Rect bar = ui.Find("tabReward/timelineProgress").ScreenRect();
    const float filledTo = bar.origin.x + 0.45f * bar.size.x;
    const float forty = ui.Find("tabReward/gift2").ScreenRect().Center().x;
    const float sixty = ui.Find("tabReward/gift3").ScreenRect().Center().x;
    // The gifts for 40 and 60 are 20 petals apart and 45 is 5 past the first, so the fill should
    // end a quarter of the way between them.
    EXPECT_NEAR(filledTo, forty + (sixty - forty) / 4, bar.size.x * 0.01f);
    ui.Tap("tabReward/buttonOpenGift");
    ui.Tap("tabReward/buttonOpenGift");
    TakeReward();
    // Two taps, one command: the second tap must not open another gift while the first is under
    // way.
    EXPECT_EQ(server.Received(Command::FlowerOpenGift).size(), 1u);
    // Of the 27 flowers 2 are left, so one gift took 25.
    EXPECT_EQ(Items(ItemId::Flower), 2);
    // The mark may stay on for a time line gift that is still to be opened. It is wrong only while
    // the petals are below 20, the need of the first gift.
    EXPECT_FALSE(ui.Shows("Tet2018UI/objNotifyRewards") && Items(ItemId::Petal) < 20);

    // 45 petals reach the gifts for 20 and 40, not the one for 60.
    TapToOpen("tabReward/gift3/button", "TetFlowerTimeLineGiftUI");
    // An unreached gift still opens its dialog, so that the player can look at it, but its button
    // cannot be pressed.
    EXPECT_FALSE(Interactable("TetFlowerTimeLineGiftUI/buttonReceive"));
    TapToLeave("TetFlowerTimeLineGiftUI");
    TapToOpen("tabReward/gift1/button", "TetFlowerTimeLineGiftUI");
    EXPECT_EQ(ui.Read("TetFlowerTimeLineGiftUI/textInfo"), "Opens with 20 petals");
    ui.Tap("TetFlowerTimeLineGiftUI/buttonReceive");
    TakeReward();
    EXPECT_THAT(LastSent(Command::FlowerOpenTLGift, 1), ElementsAre(1));
    // The client's list of opened gifts must hold gift 1 before the last tap, which relies on it.
    EXPECT_THAT(Client().Activity().TetFlowerGotRewards().Values(), ElementsAre(1));
    ui.Tap("tabReward/gift1/button");
    // The pause gives a dialog time to appear; checking at once could pass before it had opened.
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("TetFlowerTimeLineGiftUI")) << "an opened gift opens no dialog";
}

} // namespace
} // namespace velmor
