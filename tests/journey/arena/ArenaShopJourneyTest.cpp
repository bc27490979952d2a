/*
 * Buys in the arena shop and checks the limits shown, the command sent and the balances left.
 * SetUp gives the role its coins and gold, enters home and leaves the shop tab open, so each test
 * starts on the goods. A purchase goes from Buy, which types a count and sends it, through
 * ConfirmSpending when diamonds are the price, to TakeReward, which has to close the reward before
 * the next cell is tapped. The last test moves the day on by pushing a later midnight.
 */
#include "data/ids/ResourceType.h"
#include "engine/widgets/TableView.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "journey/arena/ArenaJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using testing::ElementsAre;

/// Thirteen goods: ten for arena coins with limits of 1 to 5 or none, two for diamonds and gold, and a blade.
class ArenaShopJourney : public ArenaJourney {
protected:
    void SetUp() override
    {
        EnterHomeAtLevel(8, [](sandbox::Role& role) {
            role.Stock[ResourceType::ArenaCoin] = 5000;
            role.Stock[ResourceType::Gold] = 1'000'000;
            // Goods are numbered from 1 and cells from 0, so good 4 is cell 3. Its limit is 1, so
            // one bought leaves none for today.
            role.Arena.BoughtToday[4] = 1;
        });
        OpenFromHome();
        OpenTab("toggleShop", Shop);
        ui.Step(2);
    }

    static std::string Cell(int cell, std::string_view field)
    {
        return Format("{0}/ArenaShopCell[{1}]/{2}", Shop, cell, field);
    }

    /// The shown cell of that good, scrolled into view.
    int CellOf(std::string_view name)
    {
        // Reads the cells found after each scroll and returns an index among those. Use it before
        // the table scrolls again, as the same index may then be another good.
        for (int row = 0; row < 3; ++row) {
            TableView(ui.Find(Format("{0}/table", Shop))).ScrollToRow(row);
            ui.Wait(0.3);
            for (size_t cell = 0; cell < ui.FindAll(Format("{0}/ArenaShopCell", Shop)).size(); ++cell)
                if (ui.Read(Cell(static_cast<int>(cell), "itemName")) == name)
                    return static_cast<int>(cell);
        }
        // The failure does not stop the test, which goes on with cell 0, so read this message
        // before any later one.
        ADD_FAILURE() << name << " is not shown";
        return 0;
    }

    /// Buys `count`, or as many as the dialog allows when that is fewer, and closes the reward.
    void Buy(int cell, int count)
    {
        TapToOpen(Cell(cell, "buttonBuy"), "BuyShopItemUI");
        ui.Type("BuyShopItemUI/inputCount/input", std::to_string(count));
        ui.Tap("BuyShopItemUI/buttonBuy");
    }

    void TakeReward()
    {
        ui.WaitFor("GiftCodeRewardsUI");
        // The reward comes up while the purchase dialog may still be closing; both have to settle
        // before the shop is used again.
        ui.WaitUntilGone("BuyShopItemUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }
};

TEST_F(ArenaShopJourney, LimitsUnlimitedGoodsAndEveryPrice)
{
    Shot("shop");
    EXPECT_EQ(TableView(ui.Find(Format("{0}/table", Shop))).RowCount(), 3);
    EXPECT_EQ(ui.Read(Format("{0}/coins/label", Shop)), "5,000");
    EXPECT_EQ(ui.Read(Cell(0, "itemName")), "Royal Writ");
    EXPECT_EQ(ui.Read(Cell(0, "numPurchaseAvailable")), "Left today: 2");
    EXPECT_EQ(ui.Read(Cell(3, "numPurchaseAvailable")), "Left today: 0") << "the one of today bought";
    EXPECT_FALSE(ui.Shows(Cell(8, "numPurchaseAvailable"))) << "no limit";

    ui.Tap(Cell(3, "buttonBuy"));
    // Gives a dialog time to appear, so that its absence means something.
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("BuyShopItemUI")) << "nothing left to buy today";

    // Two at most of the Royal Writ, for coins: no diamonds are sent.
    Buy(0, 5);
    // The three values are the good, the count and the diamonds to pay: 5 was typed, 2 are left
    // today, and a price in coins sends 0.
    EXPECT_THAT(LastSent(Command::ArenaBuyItem, 3), ElementsAre(1, 2, 0));
    TakeReward();
    ui.WaitUntil([&] { return ui.Read(Cell(0, "numPurchaseAvailable")) == "Left today: 0"; }, "the count synced");
    // Two writs at 600 coins each take 1,200 from the 5,000.
    EXPECT_EQ(ui.Read(Format("{0}/coins/label", Shop)), "3,800");

    // Unlimited goods, eight at a time.
    Buy(8, 20);
    EXPECT_THAT(LastSent(Command::ArenaBuyItem, 3), ElementsAre(9, 8, 0));
    TakeReward();

    // Priced in diamonds, the total is sent; priced in gold, nothing.
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    Buy(CellOf("Royal Writ x2"), 2);
    ConfirmSpending();
    // Two at 40 diamonds make the 80 sent, and the same 80 leave the balance below.
    EXPECT_THAT(LastSent(Command::ArenaBuyItem, 3), ElementsAre(11, 2, 80));
    TakeReward();
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - 80);
    Buy(CellOf("Supply Crate for Gold"), 1);
    EXPECT_THAT(LastSent(Command::ArenaBuyItem, 3), ElementsAre(13, 1, 0));
    TakeReward();

    // The blade shows the piece it gives.
    TapToOpen(Cell(CellOf("Arena Champion Blade"), "buttonBuy"), "BuyShopItemUI");
    EXPECT_TRUE(ui.Shows("BuyShopItemUI/reward"));
    Shot("shop-equipment");
    ui.Tap("BuyShopItemUI/buttonBuy");
    TakeReward();
}

TEST_F(ArenaShopJourney, ALimitStartsAgainAtTheDailyReset)
{
    EXPECT_EQ(ui.Read(Format("{0}/timer", Shop)),
              UIHelper::RunningTimer(Client().GameModel().NextMidnightAt() - Client().ServerNow()));
    // Clears the server's count while the client's day stays the same, which separates the two
    // conditions: the cell must go on showing 0 until midnight moves.
    Edit([](sandbox::Role& role) { role.Arena.BoughtToday[4] = 0; });
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read(Cell(3, "numPurchaseAvailable")), "Left today: 0") << "not before midnight";
    const int64_t nextMidnight = Client().GameModel().NextMidnightAt() + 24 * 3600;
    // A next midnight one day later tells the client that a new day has begun. The limit of 1 with
    // 0 bought then shows 1 left.
    server.Push(Command::RoleLoad,
                FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA,
                                          {SyncElement(ClientModel::PROP_GAME).addLong(44, nextMidnight)}));
    ui.WaitUntil([&] { return ui.Read(Cell(3, "numPurchaseAvailable")) == "Left today: 1"; }, "the daily reset");
    EXPECT_EQ(ui.Read(Format("{0}/timer", Shop)), UIHelper::RunningTimer(nextMidnight - Client().ServerNow()));
}

} // namespace
} // namespace velmor
