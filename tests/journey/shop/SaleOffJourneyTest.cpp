/*
 * Plays the shop's offers tab through the real interface and checks three things against each
 * other: what the cells, dialogs and clocks show, what the sandbox server receives, and what the
 * client model holds afterwards. A group number ties the helpers together, since it picks the
 * widget path as well as the model list that should fill it. The tests buy offers, get refused,
 * and run the refresh clocks out. Each one enters home first and then changes the sandbox role
 * where it needs a special state.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

// The values serve as indexes into Groups and into the role's SaleOffs, and the loops run from
// Hourly to Weekly, so the order here and in Groups must stay the same. The enum is unscoped,
// which lets a value pass as the int that the helpers take.
enum Group { Hourly, Daily, Weekly };
constexpr const char* Groups[] = {"groupTimeLimit", "groupDaily", "groupWeekly"};

class SaleOffJourney : public Journey {
protected:
    void OpenShop()
    {
        ui.Tap("HomeMenu/buttonShop");
        ui.WaitFor("ShopUI/tabSaleOff");
        ui.Wait(0.5);
    }

    // Builds the path of a cell, or of a widget inside it: Cell(Daily, 0, "basePrice") gives
    // "ShopUI/tabSaleOff/groupDaily/SaleoffItemCell[0]/basePrice". With no part it names the cell
    // itself, which is what gets tapped.
    static std::string Cell(int group, int index, std::string_view part = {})
    {
        const std::string cell = Format("ShopUI/tabSaleOff/{0}/SaleoffItemCell[{1}]", Groups[group], index);
        return part.empty() ? cell : Format("{0}/{1}", cell, part);
    }

    static std::string Timer(int group) { return Format("ShopUI/tabSaleOff/{0}/refreshTimer", Groups[group]); }

    // Asks the client model anew on each call, so after a refresh the same arguments give the new
    // rotation's id. The hourly group keeps its ids in a list of their own because its prices come
    // beside them, position by position. The index must lie within the group's list.
    int OfferAt(int group, int index)
    {
        const ActivityModel& activity = Client().Activity();
        return group == Hourly  ? activity.HourlySaleOff().SaleOffListIds()[index]
               : group == Daily ? activity.DailySaleOff().SaleOffList()[index]
                                : activity.WeeklySaleOff().SaleOffList()[index];
    }

    // The time is on the same clock as ServerNow(), so subtracting the two gives the seconds left.
    int64_t RefreshAt(int group)
    {
        const ActivityModel& activity = Client().Activity();
        return group == Hourly  ? activity.HourlySaleOff().NextRefreshAt()
               : group == Daily ? activity.DailySaleOff().NextRefreshAt()
                                : activity.WeeklySaleOff().NextRefreshAt();
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/saleoff/{0}", name)); }
};

TEST_F(SaleOffJourney, HourlyAtTheServersPriceAndDailyAtTheTablesAreBoughtOnceEach)
{
    EnterHome();
    OpenShop();
    // Leaves the window on another tab, so that the title read after reopening shows a reset and
    // not merely the last state.
    ui.Tap("ShopUI/toggleSpecial");
    ui.Wait(0.5);
    TapToLeave("ShopUI");
    OpenShop();
    EXPECT_EQ(ui.Read("ShopUI/textTitle"), "Offers") << "the shop opens on the offers, whichever tab was last";

    struct Case {
        Group group;
        int price;
    };
    const int hourly = OfferAt(Hourly, 0);
    const int serverPrice = Client().Activity().HourlySaleOff().SaleOffListPrices()[0];
    // Both conditions must hold for the loop to mean anything: if the server's price equalled the
    // table's RealCash, the checks could not tell which of the two the cell had drawn.
    ASSERT_GT(serverPrice, 0);
    ASSERT_NE(serverPrice, SaleOffInfo::Get(hourly).RealCash);
    // The daily group has no prices of its own, whatever the hourly list holds at the same position.
    for (const Case& offer : {Case{Hourly, serverPrice}, Case{Daily, SaleOffInfo::Get(OfferAt(Daily, 0)).RealCash}}) {
        SCOPED_TRACE(Groups[offer.group]);
        const int saleId = OfferAt(offer.group, 0);
        const SaleOffInfo& sale = SaleOffInfo::Get(saleId);
        // The discount is worked out from the price really asked, so the hourly percentage has to
        // follow the server's price and not the table's.
        const std::string percent = Format("-{0}%", DataHelper::DiscountPercent(sale.OriginalCash, offer.price));
        EXPECT_EQ(ui.Read(Cell(offer.group, 0, "saleoffPrice")), Format("{0}", offer.price));
        EXPECT_EQ(ui.Read(Cell(offer.group, 0, "basePrice")), Format("({0})", sale.OriginalCash));
        EXPECT_EQ(ui.Read(Cell(offer.group, 0, "saleoffPercent")), percent);
        EXPECT_FALSE(ui.Shows(Cell(offer.group, 0, "objSold")));

        TapToOpen(Cell(offer.group, 0), "ConfirmBuySaleOffUI");
        // Element 1 of a reward row is the item id, whose name titles the dialog.
        EXPECT_EQ(ui.Read("ConfirmBuySaleOffUI/itemName"), ItemInfo::Get(sale.Reward.front().at(1)).Name);
        EXPECT_EQ(ui.Read("ConfirmBuySaleOffUI/itemCell/saleoffPrice"), Format("{0}", offer.price));
        EXPECT_EQ(ui.Read("ConfirmBuySaleOffUI/itemCell/saleoffPercent"), percent);
        // Read before the purchase, as the later check compares against this balance.
        const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
        ui.Tap("ConfirmBuySaleOffUI/buttonBuy");
        ConfirmSpending();
        ui.WaitFor("GiftCodeRewardsUI");
        // The newest message belongs to this pass, because the daily purchase comes after the
        // hourly one in the same record. Field 0 carries the sale id and field 2 the price.
        const MsgDecode sent = server.Received(Command::BuySaleOff).back();
        EXPECT_EQ(sent.getInt(0), saleId);
        EXPECT_EQ(sent.getInt(2), offer.price);
        ui.WaitUntilGone("ConfirmBuySaleOffUI");
        EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - offer.price);
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");

        EXPECT_TRUE(ui.Shows(Cell(offer.group, 0, "objSold")));
        // A plain tap with a fixed wait, since TapToOpen expects a window; the pause gives a
        // wrongly opened dialog time to appear before its absence is checked.
        ui.Tap(Cell(offer.group, 0));
        ui.Wait(0.5);
        EXPECT_FALSE(ui.Shows("ConfirmBuySaleOffUI")) << "a sold offer opens nothing";
    }
    EXPECT_EQ(server.Received(Command::BuySaleOff).size(), 2u) << "each purchase is sent once";
    TapToLeave("ShopUI");
    TapToOpen("objTimeLimitSaleOffGroup", "ShopUI");
    EXPECT_EQ(ui.Read("ShopUI/textTitle"), "Offers") << "the hourly sale opens the offers";
    EXPECT_TRUE(ui.Shows(Cell(Hourly, 0, "objSold"))) << "still sold when the window opens again";
    EXPECT_FALSE(ui.Shows(Cell(Hourly, 1, "objSold"))) << "only what was bought is sold";
}

TEST_F(SaleOffJourney, TooLittleCashSendsNothingAndARefusalKeepsTheDialog)
{
    EnterHome();
    const int price = Client().Activity().HourlySaleOff().SaleOffListPrices()[0];
    // One below the price is the largest balance that must still fail: at a price of 100 the role
    // holds 99.
    Edit([price](sandbox::Role& role) { role.Stock[ResourceType::Cash] = price - 1; });
    OpenShop();
    TapToOpen(Cell(Hourly, 0), "ConfirmBuySaleOffUI");
    // No ConfirmSpending() here, as the message comes up straight from the buy button.
    ui.Tap("ConfirmBuySaleOffUI/buttonBuy");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::BuySaleOff).empty());
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("ConfirmBuySaleOffUI")) << "the dialog stays";

    // Exactly the price must be enough, so this attempt passes the client's own check and reaches
    // the server, which then refuses it. The refusal has to be set up before the tap that uses it.
    Edit([price](sandbox::Role& role) { role.Stock[ResourceType::Cash] = price; });
    server.RefuseNext(1, "The offer has ended.");
    ui.Tap("ConfirmBuySaleOffUI/buttonBuy");
    ConfirmSpending();
    ui.WaitFor("MessageUI");
    // The count covers the whole test, so 1 also proves that the first attempt never went out.
    EXPECT_EQ(server.Received(Command::BuySaleOff).size(), 1u);
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "The offer has ended. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "a refusal shows no reward";
    EXPECT_TRUE(ui.Shows("ConfirmBuySaleOffUI")) << "the dialog stays open";
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), price) << "nothing was paid";
    TapToLeave("ConfirmBuySaleOffUI");
    EXPECT_FALSE(ui.Shows(Cell(Hourly, 0, "objSold")));
}

TEST_F(SaleOffJourney, TheClocksStopAtZeroUntilTheNewRotationAndAShortListHidesItsCells)
{
    EnterHome();
    Edit([](sandbox::Role& role) {
        // All three groups end at the same moment, so a single skip runs every clock out.
        for (sandbox::SaleOffGroup& group : role.SaleOffs)
            group.RefreshAt = role.SettledAt + 10;
        // Drops the last of four hourly offers, leaving indexes 0 to 2 filled and the cell at
        // index 3 without an offer.
        role.SaleOffs[Hourly].Offers.pop_back();
    });
    OpenShop();
    EXPECT_TRUE(ui.Shows(Cell(Hourly, 2)));
    EXPECT_FALSE(ui.Shows(Cell(Hourly, 3))) << "the list has no fourth offer";
    // Measured after the shop has opened, since some of the ten seconds may be gone by then. With
    // 8 left the clock must read "0:00:08".
    const int seconds = static_cast<int>(RefreshAt(Hourly) - Client().ServerNow());
    EXPECT_EQ(ui.Read(Timer(Hourly)), Format("0:00:{0:00}", seconds));
    std::vector<int> before;
    for (int group = Hourly; group <= Weekly; ++group)
        before.push_back(OfferAt(group, 0));

    // Goes three seconds past the refresh: with 8 left it skips 11, and the clocks must hold at
    // zero instead of counting below it. They are read before the wait further down, which gives
    // the new rotation time to arrive.
    ui.Skip(seconds + 3);
    for (int group = Hourly; group <= Weekly; ++group)
        EXPECT_EQ(ui.Read(Timer(group)), "0:00:00") << Groups[group];

    ui.Wait(1);
    for (int group = Hourly; group <= Weekly; ++group) {
        SCOPED_TRACE(Groups[group]);
        const int saleId = OfferAt(group, 0);
        EXPECT_NE(saleId, before[static_cast<std::size_t>(group)]) << "a new rotation";
        // The id is fresh from the model, so this shows that the cell was redrawn with the new
        // offer and not only that the model changed.
        EXPECT_EQ(ui.Read(Cell(group, 0, "basePrice")), Format("({0})", SaleOffInfo::Get(saleId).OriginalCash));
        // The clock is drawn on the frame's second, which may lag the server's by one.
        const int64_t left = RefreshAt(group) - Client().ServerNow();
        // With 500 seconds left, the texts for 500 and for 501 both pass.
        EXPECT_THAT(ui.Read(Timer(group)),
                    testing::AnyOf(UIHelper::RunningTimer5(left), UIHelper::RunningTimer5(left + 1)));
    }
    EXPECT_TRUE(ui.Shows(Cell(Hourly, 3))) << "the new list is full";
    EXPECT_THAT(ui.Read(Timer(Weekly)), testing::HasSubstr("d ")) << "more than a day shows the days";
}

class SaleOffOnADisplay : public SaleOffJourney, public testing::WithParamInterface<Display> {};

TEST_P(SaleOffOnADisplay, TheOffersAndTheirDialogHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/saleoff/{0}-{1}");
    EnterHome();
    // Marks the second daily offer as bought before the shop opens, so the picture of the tab
    // includes a sold cell beside the open ones.
    Edit([](sandbox::Role& role) { role.SaleOffs[Daily].Bought.push_back(role.SaleOffs[Daily].Offers.at(1)); });
    OpenShop();
    tour.Shot("tab");
    tour.Open(Cell(Hourly, 0), "ConfirmBuySaleOffUI", "confirm");
}

// Runs the parameterised test once for each display that EveryDisplay() yields, with DisplayName
// naming the runs.
INSTANTIATE_TEST_SUITE_P(Shapes, SaleOffOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
