/*
 * Takes the capital's farm from level 6 to 7 by several routes: resources and waiting, diamonds,
 * the free finish, held or bought speed-ups, and paying off the rest. Edit and SetSecondsLeft
 * arrange the server's side, the dialogs are then worked as a player would, and the last command
 * sent is compared field by field along with the building's new state. Refusals are armed with
 * RefuseNext right before the tap they should hit, and the same step is then repeated or the
 * dialog left, to show that nothing was lost.
 */
#include "BuildingJourney.h"
#include "state/models/inventory/InventoryModel.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int FiveMinuteItem = 22;
constexpr int HourItem = 23;
constexpr int HourOffer = 13;

class BuildingUpgrade : public BuildingJourney {
protected:
    void OpenOffer(BuildingType type = BuildingType::Farm)
    {
        Visit(type);
        TapToOpen("BuildingUI/buttonUpgrade", "BuildingUpradeUI");
    }

    void SetSecondsLeft(int seconds)
    {
        // The end is an absolute server time, fixed before the edit. Giving the idle farm an end
        // also starts an upgrade as far as the client is concerned, which is what brings up the
        // skip button.
        const std::int64_t endsAt = Client().ServerNow() + seconds;
        Edit([=](sandbox::Role& role) { role.GetBuilding(Capital, BuildingType::Farm).UpgradeEndsAt = endsAt; });
    }

    void OpenSpeedUp(int secondsLeft)
    {
        Visit(BuildingType::Farm);
        SetSecondsLeft(secondsLeft);
        TapToOpen("BuildingUI/buttonSkip", "SkipTimeItemUI");
    }

    int SecondsLeft() { return Castle().GetBuilding(BuildingType::Farm)->UpgradeTimer(Client().ServerNow()); }
};

TEST_F(BuildingUpgrade, IsPaidWithResourcesAndAnnouncedWhenDone)
{
    EnterHome();
    OpenOffer();
    EXPECT_EQ(ui.Read("effect"), "Food production +90% +112%");
    EXPECT_EQ(ui.Read("foodCost/costAmount"), "2,700");
    EXPECT_EQ(ui.Read("itemCost/costAmount"), "8");
    TapToLeave("BuildingUpradeUI", "buttonUpgrade");
    // The fields are castle, building, target level and diamonds; 0 in the last means paid with
    // resources.
    EXPECT_THAT(LastSent(Command::UpgradeBuilding, 4), ElementsAre(Capital, BuildingType::Farm, 7, 0));
    EXPECT_FALSE(ui.Shows("BuildingUI/buttonUpgrade"));
    ui.Shot("buildings/upgrading");

    ui.Skip(SecondsLeft() + 1);
    ui.WaitUntil([&] { return ui.ShowsText("Upgrade complete: Ironcrest - Farm (Lv.7)"); }, "the notice");
    ui.Step();
    EXPECT_EQ(ui.Read("BuildingUI/buildingLevel"), "Lv.7");
    EXPECT_FALSE(ui.Shows("groupTimer"));

    ui.Wait(4); // for the notices to leave the picture
    TapToOpen("BuildingUI/buttonUpgrade", "BuildingUpradeUI");
    EXPECT_EQ(ui.Read("requirement"), "Needs the Governor's Hall at level 8");
    EXPECT_FALSE(ui.Shows("objUpgrade"));
    ui.Shot("buildings/upgrade-locked");
}

TEST_F(BuildingUpgrade, IsBoughtWithDiamondsThroughTheConfirmation)
{
    EnterHome();
    // With no gold the resource route is closed, so a level 7 here can have come from diamonds
    // alone.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = 0; });
    OpenOffer();
    const int price = std::stoi(ui.Read("cashCost"));
    const std::int64_t cash = Client().GameModel().Cash();

    TapToOpen("buttonUpgradeCash", "ConfirmCash2UI");
    TapToLeave("ConfirmCash2UI", "buttonCancel");
    EXPECT_THAT(server.Received(Command::UpgradeBuilding), IsEmpty());

    TapToOpen("buttonUpgradeCash", "ConfirmCash2UI");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitFor("BuildingUI");
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.7");
    EXPECT_THAT(LastSent(Command::UpgradeBuilding, 4), ElementsAre(Capital, BuildingType::Farm, 7, price));
    EXPECT_EQ(Client().GameModel().Cash(), cash - price);
}

TEST_F(BuildingUpgrade, SendsNothingWhenShortAndSurvivesARefusal)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = role.Stock[ResourceType::Food] = 0; });
    OpenOffer();
    ui.Shot("buildings/upgrade-short");
    // Gold is checked before food, so with both at 0 the first message names Gold; topping it up
    // lets the second round reach Food. The first pair spells out its type and the bare braces
    // after it take the same one.
    for (const auto& [type, name] : {std::pair{ResourceType::Gold, "Gold"}, {ResourceType::Food, "Food"}}) {
        TapToOpen("BuildingUpradeUI/buttonUpgrade", "MessageUI");
        EXPECT_THAT(ui.Read("MessageUI/textMessage"), HasSubstr(name));
        TapToLeave("MessageUI", "buttonConfirm");
        Edit([type](sandbox::Role& role) { role.Stock[type] = 50'000; });
    }
    // This has to be checked before the refused attempt below, which does reach the server.
    EXPECT_THAT(server.Received(Command::UpgradeBuilding), IsEmpty());

    server.RefuseNext(7, "The masons are away.");
    TapToOpen("BuildingUpradeUI/buttonUpgrade", "MessageUI");
    EXPECT_TRUE(ui.ShowsText("The masons are away."));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("nameTo"), "Lv.7");
    TapToLeave("BuildingUpradeUI");
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.6");
    EXPECT_FALSE(ui.Shows("groupTimer"));
}

TEST_F(BuildingUpgrade, IsNotOfferedAtTheHighestLevel)
{
    EnterHome();
    Visit(BuildingType::Farm);
    Edit([](sandbox::Role& role) { role.GetBuilding(Capital, BuildingType::Farm).Level = MaxBuildingLevel; });
    ui.WaitFor("objLevelMax");
    EXPECT_FALSE(ui.Shows("BuildingUI/buttonUpgrade"));
    ui.Shot("buildings/highest-level");
}

TEST_F(BuildingUpgrade, EndsForFreeInItsLastMinutes)
{
    EnterHome();
    Visit(BuildingType::Farm);
    // Three seconds above the limit of 300, to see the change from the paid button to the free one
    // at exactly 0:05:00.
    SetSecondsLeft(303);
    ui.WaitFor("BuildingUI/buttonSkip");
    ui.WaitUntil([&] { return ui.Shows("BuildingUI/buttonFreeSkip"); }, "the free finish");
    EXPECT_EQ(ui.Read("BuildingUI/timer"), "0:05:00");
    EXPECT_FALSE(ui.Shows("BuildingUI/buttonSkip"));

    ui.Tap("BuildingUI/buttonFreeSkip");
    ui.WaitFor("BuildingUI/buttonUpgrade");
    EXPECT_THAT(LastSent(Command::SkipUpgradeBuilding, 3), ElementsAre(Capital, BuildingType::Farm, 0));
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.7");
}

TEST_F(BuildingUpgrade, IsShortenedByHeldItemsAndARefusalGivesThemBack)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Items[FiveMinuteItem] = 3; });
    // 3'000 seconds are 50:00. After the refusal the timer must stand just below that, and not 15
    // minutes lower, because the three items are handed back.
    OpenSpeedUp(3'000);
    ui.Shot("buildings/speed-up");

    server.RefuseNext();
    ui.Hold("SkipTimeItemRow[0]/objBtnUse", 2);
    TapToLeave("MessageUI", "buttonConfirm");
    ui.WaitFor("SkipTimeItemRow[0]/objBtnUse");
    EXPECT_EQ(ui.Read("SkipTimeItemRow[0]/itemAmount"), "Owned: 3");
    EXPECT_THAT(ui.Read("SkipTimeItemUI/timer"), testing::StartsWith("0:49:"));

    // One long press gathers three uses into a command with count 3. That takes 3 * 300 = 900
    // seconds off, so a little under 35:00 remains.
    ui.Hold("SkipTimeItemRow[0]/objBtnUse", 2);
    ui.WaitUntil([&] { return Client().Inventory().GetItemCount(FiveMinuteItem) == 0; }, "the items to be spent");
    EXPECT_THAT(LastSent(Command::BuyReduceCooldown, 7),
                ElementsAre(0, 0, 0, Capital, BuildingType::Farm, FiveMinuteItem, 3));
    EXPECT_THAT(ui.Read("SkipTimeItemUI/timer"), testing::StartsWith("0:34:"));
    EXPECT_TRUE(ui.Shows("SkipTimeItemRow[0]/objBtnBuy"));

    // One hour is more than enough, however long the button is held.
    ui.Hold("SkipTimeItemRow[1]/objBtnUse", 2);
    ui.WaitFor("BuildingUI/buttonUpgrade");
    EXPECT_THAT(LastSent(Command::BuyReduceCooldown, 7),
                ElementsAre(0, 0, 0, Capital, BuildingType::Farm, HourItem, 1));
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.7");
}

TEST_F(BuildingUpgrade, AsksBeforeBuyingASpeedUpThatWouldBeWasted)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Items[HourItem] = 0; });
    // 5'400 seconds are 1:30:00, so the first hour is used whole and about 0:30:00 remains; a
    // second hour would waste half, which brings up the extra question.
    OpenSpeedUp(5'400);
    TapToOpen("SkipTimeItemRow[1]/objBtnBuy", "ConfirmCashUI");
    TapToLeave("ConfirmCashUI", "buttonConfirm");
    // A purchase names the offer, 13, and leaves the item field 0, the reverse of using a held
    // item.
    EXPECT_THAT(LastSent(Command::BuyReduceCooldown, 7),
                ElementsAre(HourOffer, 11, 0, Capital, BuildingType::Farm, 0, 1));
    EXPECT_THAT(ui.Read("SkipTimeItemUI/timer"), testing::StartsWith("0:29:"));

    TapToOpen("SkipTimeItemRow[1]/objBtnBuy", "MessageActionUI");
    TapToOpen("'Buy Anyway'", "ConfirmCashUI");
    ui.Tap("ConfirmCashUI/buttonConfirm");
    ui.WaitFor("BuildingUI/buttonUpgrade");
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.7");
}

TEST_F(BuildingUpgrade, IsFinishedForDiamonds)
{
    EnterHome();
    OpenSpeedUp(3'000);
    // The price follows the server's word on the time.
    SetSecondsLeft(1'000);
    ui.Step();
    // 1'000 seconds cost 4, and the same 4 must go out in the command after the refusal.
    EXPECT_EQ(ui.Read("costFinish"), "4");
    TapToOpen("btnSkipNow", "ConfirmCashUI");
    server.RefuseNext();
    TapToOpen("ConfirmCashUI/buttonConfirm", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");

    ui.Tap("ConfirmCashUI/buttonConfirm");
    ui.WaitFor("BuildingUI/buttonUpgrade");
    EXPECT_THAT(LastSent(Command::SkipUpgradeBuilding, 3), ElementsAre(Capital, BuildingType::Farm, 4));
    EXPECT_EQ(ui.Read("buildingLevel"), "Lv.7");
}

} // namespace
} // namespace velmor
