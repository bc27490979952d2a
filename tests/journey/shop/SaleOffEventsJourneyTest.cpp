/*
 * Exercises the sale window with its sets, bundles and free chest while the offers change
 * underneath it. A test edits the sandbox role, waits briefly for the client's activity model and
 * the open window to follow, and then reads the labels. Purchases go the other way: tap,
 * confirmation, request, reward dialog, and then the new count and balance. The price in the
 * request must match the price on the label, and clocks are checked by skipping time. Each test
 * enters home and opens the offers before touching anything else in the window.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "engine/device/Analytics.h"
#include "engine/widgets/Button.h"
#include "features/events/window/OpenEvents.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

// Keys of the sale's sets. They are not the clothes kinds that the market filters by, where
// Dragonfire has a different number.
constexpr int Lionguard = 2, Dragonfire = 5;

class SaleOffEventsJourney : public Journey {
protected:
    // Goes through the icon on the home screen, which must be showing. Once the first set has run
    // out the icon is gone, and the window has to be opened another way.
    void OpenOffers()
    {
        ui.Tap("HomeOffers/iconChestSaleOff");
        ui.WaitFor("EventsUI/textTitle");
        ui.Wait(0.5);
    }

    // Needed after each successful purchase, since the reward dialog has to be closed before the
    // window can be used again. It also proves that a reward came, because the wait fails without
    // one.
    void TakeReward()
    {
        ui.WaitFor("GiftCodeRewardsUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }

    bool Interactable(std::string_view path) { return Button(ui.Find(path)).IsInteractable(); }

    /// The set toggles shown, from left to right.
    std::vector<std::string> Toggles()
    {
        // Orders the toggles by their position on screen, so the result is what a player sees and
        // not the order in which they were made. A toggle that is not found is skipped. Only these
        // two names are looked for, so the test with a third set checks for its name separately.
        std::vector<std::pair<float, std::string>> shown;
        for (const char* name : {"Lionguard Set", "Dragonfire Set"}) {
            if (const Node toggle = ui.Find(Format("listToggles/'{0}'", name)))
                shown.emplace_back(toggle.ScreenRect().origin.x, name);
        }
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [x, name] : shown)
            names.push_back(name);
        return names;
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/saleoff-events/{0}", name)); }
};

TEST_F(SaleOffEventsJourney, TheSetsLineUpByPriorityAndPackTwoIsBoughtAtItsSalePrice)
{
    // Switched on before entering home, because the event sent by the purchase is checked near the
    // end.
    services.Analytics().Available = true;
    EnterHome();
    SettleTheWars();
    OpenOffers();
    Shot("sets");
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Special Offers");
    EXPECT_THAT(Toggles(), ElementsAre("Lionguard Set", "Dragonfire Set")) << "priority 9 before 5";
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Lionguard Set");
    EXPECT_EQ(ui.Read("tabEquipments/saleOffPercent1Text"), "-40%");
    // 720 off 1800 is exactly 40 percent. A fraction that lands slightly below would be cut to 39,
    // so this pack tells exact arithmetic from rounding luck.
    EXPECT_EQ(ui.Read("tabEquipments/saleOffPercent2Text"), "-40%") << "1800 to 1080, which floats make -39%";
    EXPECT_EQ(ui.Read("tabEquipments/numBough2Text"), "0/1");

    // The end times come from the client's own record and are measured against its server clock,
    // so the expected texts do not depend on when the test runs.
    const auto& lionguard = *Client().Activity().SaleOffEquipmentSets().Get(Lionguard);
    EXPECT_EQ(ui.Read("tabEquipments/refreshTimer"),
              UIHelper::RunningTimer(lionguard.SaleOffEndAt() - Client().ServerNow()))
        << "to the end of the discount first";
    // One second past the end of the discount; the wait after it lets the timer redraw.
    ui.Skip(lionguard.SaleOffEndAt() - Client().ServerNow() + 1);
    ui.Wait(1);
    EXPECT_EQ(ui.Read("tabEquipments/refreshTimer"),
              UIHelper::RunningTimer(lionguard.ExpireAt() - Client().ServerNow()))
        << "then to the end of the offer";

    // A set that moves ahead reorders the toggles, and the set shown stays the one chosen.
    Edit([](sandbox::Role& role) { role.SaleOffEvents.Sets[Dragonfire].Priority = 10; });
    ui.Wait(0.5);
    EXPECT_THAT(Toggles(), ElementsAre("Dragonfire Set", "Lionguard Set"));
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Lionguard Set");

    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    ui.Tap("tabEquipments/buttonBuy2");
    ConfirmSpending();
    TakeReward();
    // Set, pack and price. Packs count from 1 in the request and in the labels, but from 0 in the
    // role's record, so Packs[0] there is pack 1 here.
    EXPECT_THAT(LastSent(Command::BuySaleOffEquipSet, 3), ElementsAre(Lionguard, 2, 1080));
    EXPECT_EQ(server.Received(Command::BuySaleOffEquipSet).size(), 1u);
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - 1080);
    ASSERT_FALSE(services.Analytics().Events.empty());
    EXPECT_THAT(services.Analytics().Events.back(),
                Pair("buy_saleoff_equip_set6", ElementsAre(AnalyticsParameter{"set_id", int64_t{Lionguard}})));
    EXPECT_EQ(ui.Read("tabEquipments/numBough2Text"), "1/1");
    EXPECT_FALSE(Interactable("tabEquipments/buttonBuy2")) << "bought up to its limit";
    // The limit belongs to each pack: using up the second leaves the first on sale.
    EXPECT_TRUE(Interactable("tabEquipments/buttonBuy1"));
    Shot("sets-bought");
}

TEST_F(SaleOffEventsJourney, ASetShowsOnlyItsOwnPiecesAndThePriceThatItSends)
{
    EnterHome();
    OpenOffers();
    EXPECT_EQ(ui.FindAll("tabEquipments/pack1Pieces/InventoryCell").size(), 4u);
    ui.Tap("listToggles/'Dragonfire Set'");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Dragonfire Set");
    // Going from four pieces to three is the telling direction, because a cell left over from the
    // first set would raise the count.
    EXPECT_EQ(ui.FindAll("tabEquipments/pack1Pieces/InventoryCell").size(), 3u) << "no piece of the other set stays";
    EXPECT_FALSE(ui.Shows("tabEquipments/originalCash1Text")) << "2000 for 2000 is no discount";
    EXPECT_FALSE(ui.Shows("tabEquipments/saleOffBadge1"));
    EXPECT_EQ(ui.Read("tabEquipments/saleOffCash1Text"), "2000");
    EXPECT_EQ(ui.Read("tabEquipments/saleOffPercent2Text"), "-30%");

    TapToOpen("tabEquipments/pack1Pieces/InventoryCell[0]", "EquipmentViewUI");
    EXPECT_TRUE(ui.ShowsText("Dragonfire Helm"));
    Shot("piece");
    TapToLeave("EquipmentViewUI");

    // Above the original price the label still shows what a purchase sends.
    Edit([](sandbox::Role& role) { role.SaleOffEvents.Sets[Dragonfire].Packs[0].SaleOffCash = 2200; });
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEquipments/saleOffCash1Text"), "2200");
    EXPECT_FALSE(ui.Shows("tabEquipments/originalCash1Text"));
    ui.Tap("tabEquipments/buttonBuy1");
    ConfirmSpending();
    TakeReward();
    EXPECT_THAT(LastSent(Command::BuySaleOffEquipSet, 3), ElementsAre(Dragonfire, 1, 2200));

    // With every set disabled the tab shows nothing to buy.
    Edit([](sandbox::Role& role) {
        // Taken by reference, so the flag lands in the role's record and not in a copy.
        for (auto& [id, set] : role.SaleOffEvents.Sets)
            set.Disabled = true;
    });
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("RewardTabSaleOff/toggleEquipments"));
    EXPECT_TRUE(ui.Shows("tabResources/bundle1")) << "the tab moves to the bundles";
}

TEST_F(SaleOffEventsJourney, ASetWithoutAToggleIsNeitherShownNorSold)
{
    static constexpr int Unlisted = 9;
    EnterHome();
    OpenOffers();
    // Priority 20 beats the 9 and 5 of the other two. If priority alone decided, this set would
    // come first and be the one shown.
    Edit([](sandbox::Role& role) { role.SaleOffEvents.Sets[Unlisted] = {.Name = "Stray Set", .Priority = 20}; });
    ui.Wait(0.5);
    EXPECT_THAT(Toggles(), ElementsAre("Lionguard Set", "Dragonfire Set")) << "no toggle stands for set 9";
    EXPECT_FALSE(ui.ShowsText("Stray Set"));

    // With only that one enabled, the sets stay offered but there is nothing to show or buy.
    Edit([](sandbox::Role& role) {
        role.SaleOffEvents.Sets[Lionguard].Disabled = true;
        role.SaleOffEvents.Sets[Dragonfire].Disabled = true;
    });
    ui.Wait(0.5);
    // Set 9 is still enabled, which is enough to keep the sub-tab. That is the difference from
    // disabling every set, where the sub-tab disappears and the bundles take over.
    EXPECT_TRUE(ui.Shows("RewardTabSaleOff/toggleEquipments"));
    EXPECT_TRUE(ui.Shows("tabEquipments/emptyNote"));
    EXPECT_FALSE(ui.Shows("tabEquipments/buttonBuy1"));
    EXPECT_THAT(Toggles(), testing::IsEmpty());
    Shot("sets-none");
    EXPECT_TRUE(server.Received(Command::BuySaleOffEquipSet).empty());

    Edit([](sandbox::Role& role) { role.SaleOffEvents.Sets[Dragonfire].Disabled = false; });
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Dragonfire Set") << "a set offered again shows at once";
}

// Begins with one set disabled, so the window is built with a single toggle and has to add the
// second while it is open. The taps go to the new set and back, since both toggles must respond
// afterwards.
TEST_F(SaleOffEventsJourney, ASetFirstOfferedWhileTheSetsShowGetsAToggleThatChoosesIt)
{
    server.EditNewRoles([](sandbox::Role& role) { role.SaleOffEvents.Sets[Dragonfire].Disabled = true; });
    EnterHome();
    OpenOffers();
    EXPECT_THAT(Toggles(), ElementsAre("Lionguard Set"));

    Edit([](sandbox::Role& role) { role.SaleOffEvents.Sets[Dragonfire].Disabled = false; });
    ui.Wait(0.5);
    EXPECT_THAT(Toggles(), ElementsAre("Lionguard Set", "Dragonfire Set"));
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Lionguard Set") << "the set shown stays";
    ui.Tap("listToggles/'Dragonfire Set'");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Dragonfire Set");
    // Left on beside the late toggle, the first would not answer a tap.
    ui.Tap("listToggles/'Lionguard Set'");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEquipments/setNameText"), "Lionguard Set");
}

TEST_F(SaleOffEventsJourney, ABundleIsBoughtUpToItsLimit)
{
    services.Analytics().Available = true;
    EnterHome();
    OpenOffers();
    ui.Tap("RewardTabSaleOff/toggleResources");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabResources/bundle1/saleoffPercent"), "-50%");
    // 72 off 180 is exactly 40 percent, so nothing may be lost by cutting off a fraction.
    EXPECT_EQ(ui.Read("tabResources/bundle2/saleoffPercent"), "-40%") << "180 to 108, which floats make -39%";
    EXPECT_EQ(ui.Read("tabResources/bundle1/refreshText"), "Restocks in");
    // The label names whichever comes first, the restock or the end of the offer.
    EXPECT_EQ(ui.Read("tabResources/bundle2/refreshText"), "Offer ends in") << "it ends before the restock";
    EXPECT_EQ(ui.FindAll("tabResources/bundle1/GiftItemCell").size(), 2u);
    EXPECT_EQ(ui.FindAll("tabResources/bundle2/GiftItemCell").size(), 3u);
    EXPECT_EQ(ui.Read("tabResources/bundle1/numBought"), "0/3");

    // Refused before any purchase has gone through, so the count must still read 0/3 and the
    // balance noted below is an untouched one.
    server.RefuseNext(1, "Sold out today.");
    ui.Tap("tabResources/bundle1/buttonBuy");
    ConfirmSpending();
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "Sold out today. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));
    EXPECT_EQ(ui.Read("tabResources/bundle1/numBought"), "0/3") << "a refusal changes nothing";

    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    // The reward is closed in each round before the count is read and before the next tap.
    for (int bought = 1; bought <= 3; ++bought) {
        ui.Tap("tabResources/bundle1/buttonBuy");
        ConfirmSpending();
        TakeReward();
        EXPECT_EQ(ui.Read("tabResources/bundle1/numBought"), Format("{0}/3", bought));
    }
    // The bundle's number comes first and the price third; the field between them is left open.
    EXPECT_THAT(LastSent(Command::BuySaleOffBundle, 3), ElementsAre(1, _, 90));
    EXPECT_EQ(server.Received(Command::BuySaleOffBundle).size(), 4u) << "the refused one and three";
    // Three purchases at 90 make 270. The refused attempt must not show up in the balance.
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - 3 * 90);
    EXPECT_EQ(services.Analytics().Events.back().first, "buy_saleoff_resource1");
    EXPECT_FALSE(Interactable("tabResources/bundle1/buttonBuy")) << "bought up to its limit";
    Shot("resources-bought");

    ui.Tap("RewardTabSaleOff/toggleUpgrades");
    ui.Tap("tabUpgrades/bundle2/buttonBuy");
    ConfirmSpending();
    TakeReward();
    // The request numbers the bundles across both sub-tabs, so the second upgrade is bundle 4. The
    // name of the analytics event counts within the sub-tab and says 2.
    EXPECT_THAT(LastSent(Command::BuySaleOffBundle, 3), ElementsAre(4, _, 140));
    EXPECT_EQ(services.Analytics().Events.back().first, "buy_saleoff_upgrade2");

    // Past its end the clock waits at zero until the server moves the offer.
    ui.Tap("RewardTabSaleOff/toggleResources");
    // Five seconds past the end the time left is negative, and the label has to stop at zero
    // instead of showing that.
    ui.Skip(Client().Activity().BundleSaleOffResource2().ExpireAt() - Client().ServerNow() + 5);
    ui.Wait(1);
    EXPECT_EQ(ui.Read("tabResources/bundle2/refreshTimer"), "0:00:00");
}

// Covers two histories of a sub-tab: the upgrades were drawn before the window closed, the
// resources never. After reopening, both must show current data and send one purchase for one tap.
TEST_F(SaleOffEventsJourney, AReopenedWindowStartsOnTheSetsAndABundleChosenAgainBuysOncePerTap)
{
    EnterHome();
    OpenOffers();
    ui.Tap("RewardTabSaleOff/toggleUpgrades");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabUpgrades/bundle1/numBought"), "0/2");
    TapToLeave("EventsUI");
    // Changed while the window is closed, so no open label can pick it up. The resources have to
    // draw the new 80 when they are first chosen.
    Edit([](sandbox::Role& role) { role.SaleOffEvents.Bundles[0].SaleOffCash = 80; });

    OpenOffers();
    EXPECT_TRUE(ui.Shows("tabEquipments/setNameText"));
    EXPECT_FALSE(ui.Shows("tabUpgrades/bundle1")) << "the sub-tab chosen before is not shown over the sets";
    ui.Tap("RewardTabSaleOff/toggleResources");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabResources/bundle1/saleoffPrice"), "80") << "a sub-tab first chosen now draws its record";
    ui.Tap("tabResources/bundle1/buttonBuy");
    ConfirmSpending();
    TakeReward();
    EXPECT_EQ(server.Received(Command::BuySaleOffBundle).size(), 1u);
    EXPECT_THAT(LastSent(Command::BuySaleOffBundle, 3), ElementsAre(1, _, 80));
    EXPECT_EQ(ui.Read("tabResources/bundle1/numBought"), "1/3");

    ui.Tap("RewardTabSaleOff/toggleUpgrades");
    ui.Tap("tabUpgrades/bundle1/buttonBuy");
    ConfirmSpending();
    TakeReward();
    // One request from each sub-tab. If reopening had connected the older buttons a second time,
    // this tap would have sent two.
    EXPECT_EQ(server.Received(Command::BuySaleOffBundle).size(), 2u) << "the sub-tab made before the reopening";
    EXPECT_EQ(ui.Read("tabUpgrades/bundle1/numBought"), "1/2");
}

TEST_F(SaleOffEventsJourney, ABundleWithoutADiscountShowsNoBadge)
{
    EnterHome();
    OpenOffers();
    ui.Tap("RewardTabSaleOff/toggleResources");
    ui.Wait(0.5);
    const int original = Client().Activity().BundleSaleOffResource1().OriginalCash();
    // Three prices around the original: equal, above and half. Only the last is a discount, and it
    // comes at the end so that the badge must return after being hidden.
    for (const auto& [price, badge] : {std::pair{original, false}, {original + 20, false}, {original / 2, true}}) {
        Edit([price](sandbox::Role& role) { role.SaleOffEvents.Bundles[0].SaleOffCash = price; });
        ui.Wait(0.5);
        EXPECT_EQ(ui.Read("tabResources/bundle1/saleoffPrice"), Format("{0}", price));
        EXPECT_EQ(ui.Shows("tabResources/bundle1/saleoffBadge"), badge) << price;
        EXPECT_EQ(ui.Shows("tabResources/bundle1/basePrice"), badge) << "nothing to strike out at " << price;
        if (price == original)
            Shot("bundle-undiscounted");
    }
}

TEST_F(SaleOffEventsJourney, TheChestIsTakenAndRefills)
{
    EnterHome();
    OpenOffers();
    EXPECT_TRUE(ui.Shows("EventsUI/notiSaleOffChest"));
    EXPECT_FALSE(ui.Shows("RewardTabSaleOff/groupChestTimer"));
    const int64_t gold = Client().GetResourceAvailable(ResourceType::Gold);
    ui.Tap("RewardTabSaleOff/btnReceive");
    TakeReward();
    EXPECT_EQ(server.Received(Command::SaleOffChest).size(), 1u);
    // Only a lower bound: the chest must add at least 50,000.
    EXPECT_GE(Client().GetResourceAvailable(ResourceType::Gold), gold + 50'000);
    EXPECT_FALSE(ui.Shows("RewardTabSaleOff/btnReceive"));
    // The moment of the refill is kept, so the clock on the tab and the one in the info window are
    // held against the same target.
    const int64_t refillAt = Client().Activity().SaleOffChestRefreshAt();
    EXPECT_EQ(ui.Read("RewardTabSaleOff/timerText"), UIHelper::RunningTimer4(refillAt - Client().ServerNow()));
    // Eight hours are 28,800 seconds. The five seconds of tolerance cover the time that passed
    // since the chest was taken.
    EXPECT_NEAR(static_cast<double>(refillAt - Client().ServerNow()), 8 * 60 * 60, 5) << "refills in eight hours";
    EXPECT_FALSE(ui.Shows("EventsUI/notiSaleOffChest"));
    Shot("chest-taken");

    TapToOpen("RewardTabSaleOff/buttonChestInfo", "SaleOffChestInfoUI");
    EXPECT_FALSE(ui.Shows("SaleOffChestInfoUI/objInfoNext"));
    ui.Wait(2);
    // Same moment as on the tab but written in another format, and read after two more seconds, so
    // the clock has to be running.
    EXPECT_EQ(ui.Read("SaleOffChestInfoUI/timerText"), UIHelper::RunningTimer(refillAt - Client().ServerNow()));
    TapToLeave("SaleOffChestInfoUI");

    // Some seconds have passed since the chest was taken, so a full eight hours from now lands
    // beyond the refill.
    ui.Skip(8 * 60 * 60);
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("RewardTabSaleOff/btnReceive")) << "refilled";
    EXPECT_FALSE(ui.Shows("RewardTabSaleOff/groupChestTimer"));
}

// A set that has run out is not treated like a disabled one. Disabling the first set lets the next
// take its place, whereas its end closes the sets as a whole.
TEST_F(SaleOffEventsJourney, WhenTheSetsEndTheTabMovesToTheBundles)
{
    EnterHome();
    OpenOffers();
    EXPECT_TRUE(ui.Shows("tabEquipments/setNameText"));
    // Only the first set is looked at: the later one still runs.
    Edit([now = Client().ServerNow()](sandbox::Role& role) { role.SaleOffEvents.Sets[Lionguard].ExpireAt = now - 1; });
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("RewardTabSaleOff/toggleEquipments"));
    EXPECT_TRUE(ui.Shows("tabResources/bundle1"));
    EXPECT_FALSE(ui.Shows("tabEquipments/setNameText"));
    Shot("sets-ended");

    TapToLeave("EventsUI");
    EXPECT_FALSE(ui.Shows("HomeOffers/iconChestSaleOff")) << "the home's gear sale goes with them";
    // The icon that OpenOffers taps is gone by now, so the window is opened by a direct call.
    OpenSaleOffEvents();
    ui.WaitFor("EventsUI/textTitle");
    EXPECT_TRUE(ui.Shows("tabResources/bundle1")) << "and the window opens there next time";
}

class SaleOffEventsOnADisplay : public SaleOffEventsJourney, public testing::WithParamInterface<Display> {};

// The window starts on the sets, so the first picture needs no tap. The chest's button belongs to
// the frame around the sub-tabs and can be used from whichever is open.
TEST_P(SaleOffEventsOnADisplay, TheOffersAndTheChestHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/saleoff-events/{0}-{1}");
    EnterHome();
    OpenOffers();
    tour.Shot("sets");
    ui.Tap("RewardTabSaleOff/toggleResources");
    tour.Shot("resources");
    ui.Tap("RewardTabSaleOff/toggleUpgrades");
    tour.Shot("upgrades");
    tour.Open("RewardTabSaleOff/buttonChestInfo", "SaleOffChestInfoUI", "chest");
}

// Runs the tour once for each display that EveryDisplay supplies.
INSTANTIATE_TEST_SUITE_P(Shapes, SaleOffEventsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
