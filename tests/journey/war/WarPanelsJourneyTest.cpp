/*
 * Plays the war's shop, rankings and fight log from home, without entering the war's map: the
 * tests open the panels directly on data sources, and on a map model synced by hand where one is
 * needed, then work them by taps. Results are checked in the windows' text, in the client's models
 * and in the numbers last sent to the server. Steps within a test build on each other, since
 * prices, ranking versions and the fetched script all carry over from the steps before.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "engine/widgets/Label.h"
#include "features/war/OpenWarPanels.h"
#include "features/war/source/LMCBattleDataSource.h"
#include "features/war/source/TDCBattleDataSource.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/ui/StringHelper.h"
#include "journey/war/PanelsOf.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "support/ui/Journey.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"
#include "ui_common/war/LMCLogText.h"

namespace velmor {
namespace {

// Both ids are handed to the panels and expected back in the requests: Room comes first in
// LmcPullTop and second in LmcPullScript.
constexpr int Room = 5;
constexpr int EnemyGuild = 77;

/// A member of the sandbox's guild at war, with 180 merit, food and gold to spare and 200 diamonds.
class WarPanelsJourney : public Journey {
protected:
    void SetUp() override
    {
        // The stock is set before EnterHome, so that the role already has it when the game starts.
        // The sources come after, because they are built from Flow().Player().
        Journey::SetUp();
        server.EditNewRoles([](sandbox::Role& role) {
            role.Stock[ResourceType::Food] = 50'000;
            role.Stock[ResourceType::Cash] = 200;
        });
        EnterHome();
        guildWarSource.emplace(Flow().Player());
        shopSource.emplace(*guildWarSource);
    }

    // Fields 0 and 1 are the two sides' guild ids. The rankings send one or the other as the
    // second number of LmcPullTop, depending on the side chosen.
    Ref<GuildWarMapModel> Map() const
    {
        auto map = MakeRef<GuildWarMapModel>();
        map->Sync(
            MsgDecode(FBEncode().addInt(0, sandbox::SandboxGuildId).addInt(1, EnemyGuild).addInt(11, 2).addInt(12, 6)));
        return map;
    }

    std::string Top(int row, const char* field)
    {
        return ui.Read(Format("GuildWarTopUI/GuildWarTopRow[{0}]/{1}", row, field));
    }

    // Optional, because the player they are built from is there only once SetUp has entered home.
    // shopSource is built on guildWarSource, so it is declared after it and destroyed before it.
    std::optional<LMCBattleDataSource> guildWarSource;
    std::optional<PanelsOf> shopSource;
    LMCBattleDataSource& guildWar() { return *guildWarSource; }
    PanelsOf& shop() { return *shopSource; }
};

TEST_F(WarPanelsJourney, TheShopClimbsEachLadderAndShowsWhatThePlayerNowHolds)
{
    OpenWarShop(*this, shop());
    ui.WaitFor("GuildWarShopUI/good4");
    ui.ShotWhenStill("war/shop-journey");
    EXPECT_EQ(ui.Read("GuildWarShopUI/point/label"), "180");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cost/amount"), "10,000") << "the second step after one purchase";
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cashCost"), "20");
    EXPECT_EQ(Label(ui.Find("GuildWarShopUI/good2/numPurchaseAvailable")).GetText(),
              "Bought <color=#ff0000>3/3</color>");

    const int ginsengHeld = Client().Inventory().GetItemCount(65);
    TapToOpen("GuildWarShopUI/good1/buttonBuy", "BuyShopItemUI");
    // One piece is already bought, so these two are the second, at 10,000, and the third, at
    // 20,000. That takes the count to 3/5 and leaves the price at 20,000.
    ui.Type("BuyShopItemUI/inputCount/input", "2");
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), "30,000") << "10,000 + 20,000";
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    // The numbers are the good, the count and the diamonds paid: 0 here, as food pays, and 20 when
    // good3 is bought with diamonds below.
    EXPECT_EQ(LastSent(Command::LmcBuyItem, 3), (std::vector{1, 2, 0}));
    EXPECT_EQ(Client().Inventory().GetItemCount(65), ginsengHeld + 2) << "alliance war items go to the bag";
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // Paying leaves 20,000, so the bound allows the farms less than 1,000 during the test. The
    // label is then compared with the live amount, not with a fixed one.
    EXPECT_LT(Client().RealFood(), 21'000) << "30,000 of 50,000 paid, and the farms keep growing";
    EXPECT_EQ(ui.Read("GuildWarShopUI/food/label"), StringHelper::FormatNumberDecimal(Client().RealFood()));
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cost/amount"), "20,000") << "the last step repeats";
    EXPECT_EQ(Label(ui.Find("GuildWarShopUI/good1/numPurchaseAvailable")).GetText(),
              "Bought <color=#00ff00>3/5</color>");

    TapToOpen("GuildWarShopUI/good3/buttonBuy", "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("GuildWarShopUI/point/label"), "130") << "paid with merit";

    // The same good again, now for diamonds, which asks for one more confirmation before the
    // purchase is sent. 200 less 20 leaves 180, and the next diamond price climbs to 40.
    TapToOpen("GuildWarShopUI/good3/buttonCash", "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ConfirmSpending();
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    EXPECT_EQ(LastSent(Command::LmcBuyItem, 3), (std::vector{3, 1, 20}));
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("GuildWarShopUI/cash/label"), "180");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good3/cashCost"), "40");
}

TEST_F(WarPanelsJourney, TheTopsPullEachSideWithTheVersionLastReceived)
{
    // Declared outside the window, so that the lists and versions received in the first opening
    // are still there for the second.
    WarTopCache cache;
    const Ref<GuildWarMapModel> map = Map();
    OpenWarTops(*this, true, Room, map, guildWar(), cache);
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    ui.ShotWhenStill("war/tops-journey");
    // The third number is the version held for that side, 0 while the cache has nothing of it.
    EXPECT_EQ(LastSent(Command::LmcPullTop, 3), (std::vector{Room, sandbox::SandboxGuildId, 0}));
    EXPECT_EQ(Top(0, "memberName"), RoleName) << "180 merit leads the guild";
    EXPECT_EQ(Top(0, "memberPoint"), "180");
    EXPECT_EQ(Top(0, "memberTitle"), "War Leader");
    const size_t pulls = server.Received(Command::LmcPullTop).size();

    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    ui.WaitUntil([&] { return Top(0, "memberName") != RoleName; }, "the enemy side");
    EXPECT_EQ(LastSent(Command::LmcPullTop, 3), (std::vector{Room, EnemyGuild, 0}));
    const std::string enemyFirst = Top(0, "memberName");

    ui.Tap("GuildWarTopUI/toogleMyGuild");
    // Counts requests, since the rows alone can't tell whether the server was asked again: one
    // pull for the enemy and one for the own side since the count was taken.
    ui.WaitUntil([&] { return server.Received(Command::LmcPullTop).size() == pulls + 2; }, "the own side again");
    EXPECT_EQ(LastSent(Command::LmcPullTop, 3), (std::vector{Room, sandbox::SandboxGuildId, 181}));
    ui.Step(5);
    EXPECT_EQ(Top(0, "memberName"), RoleName) << "unchanged, answered without a list";
    TapToLeave("GuildWarTopUI");

    OpenWarTops(*this, true, Room, map, guildWar(), cache);
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    // The window is new but the cache is not, so the enemy's pull carries version 1, where the
    // first one carried 0.
    ui.WaitUntil(
        [&] {
            return LastSent(Command::LmcPullTop, 3) == std::vector{Room, EnemyGuild, 1};
        },
        "the enemy with its version");
    ui.Step(5);
    EXPECT_EQ(Top(0, "memberName"), enemyFirst) << "from the cache";
}

TEST_F(WarPanelsJourney, ASideWhoseRankingEmptiesLosesItsRows)
{
    WarTopCache cache;
    OpenWarTops(*this, true, Room, Map(), guildWar(), cache);
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    // Leaves time for the enemy's pull to be answered, so that the reply set up next goes to the
    // own side's pull.
    ui.Step(5);

    // The server's ranking of the guild is empty now: no list, and a version the client has not seen.
    server.ReplyNextWith(Command::LmcPullTop, FBEncode().addInt(1, 900));
    ui.Tap("GuildWarTopUI/toogleMyGuild");
    ui.WaitUntil([&] { return !ui.Shows("GuildWarTopUI/GuildWarTopRow[0]"); }, "the emptied side");
    EXPECT_TRUE(ui.Shows("GuildWarTopUI/emptyNote"));
    // The guild keeps its entry, with an empty list under version 900. Were the entry dropped
    // instead, at() would throw.
    EXPECT_TRUE(cache.Lists.at(sandbox::SandboxGuildId).empty());
    EXPECT_EQ(cache.Versions.at(sandbox::SandboxGuildId), 900);
}

TEST_F(WarPanelsJourney, TheLogShowsAFightsReportAndReplaysItFetchingItOnce)
{
    int fightId = 0;
    // Looks for a fight the player himself began; if there are several, the last one met is kept.
    // With none, fightId stays 0 and the assertion ends the test before a log is built on it.
    server.Edit([&fightId](sandbox::Role& role) {
        for (const auto& [id, fight] : role.Battles->Fights)
            if (fight.Attacker.UserId == role.UserId)
                fightId = id;
    });
    ASSERT_GT(fightId, 0);
    const Ref<GuildWarMapModel> map = Map();
    // Field 2, the attacking guild, decides how a row reads and which script it asks for: field 8
    // when the own guild attacked, field 12 when it defended. Fields 7 and 13 are the points each
    // wording quotes, 25 and 3, and cell 40 is shown as D2.
    const auto entry = [](int id, int atkGuild, int atkScript, int defScript) {
        return FBEncode()
            .addInt(SyncMapHeader::PROP_HEADER_ID, id)
            .addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, SyncMapHeader::ADD)
            .addInt(0, id)
            .addInt(1, 40)
            .addInt(2, atkGuild)
            .addInt(3, 2)
            .addString(4, RoleName)
            .addInt(5, 8)
            .addString(6, "Sable Reaver")
            .addInt(7, 25)
            .addInt(8, atkScript)
            .addInt(10, 1)
            .addInt(11, 4)
            .addInt(12, defScript)
            .addInt(13, 3);
    };
    // The log shows the later entry on top: entry 2, the player's own attack, is row 0, and entry
    // 1 is row 1.
    map->Sync(MsgDecode(FBEncode().addArrayObject(
        7, {entry(1, EnemyGuild, 9'999, 9'998), entry(2, sandbox::SandboxGuildId, fightId, 9'997)})));
    PanelsOf& logs = shop();
    OpenWarLogs(*this, Room, logs, AllianceWarLogWording::Instance(), map->Logs(), false);
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow[1]");
    ui.ShotWhenStill("war/logs-journey");
    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[0]/logText/tileId"), "【 D2】");
    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[0]/logText/text"),
              "Second in Command Red Heron defeated Sable Reaver and won 25 points.");
    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[1]/logText/text"),
              "Sable Reaver fell to Second in Command Red Heron, earning 3 points.")
        << "the other side's attack, as the defenders read it";

    TapToOpen("GuildWarLogsUI/GuildWarLogRow[0]/objReport", "BattleReportUI");
    EXPECT_EQ(LastSent(Command::LmcPullScript, 2), (std::vector{fightId, Room}));
    TapToLeave("BattleReportUI");
    ui.Tap("GuildWarLogsUI/GuildWarLogRow[0]/objReplay");
    ui.WaitFor("BattleUI");
    // Still one request after both the report and the replay, so the replay ran on the script
    // fetched for the report.
    EXPECT_EQ(server.Received(Command::LmcPullScript).size(), 1u) << "the script is kept";

    ui.Tap("BattleUI/buttonSkip");
    ui.WaitFor("BattleRewardUI/buttonExit");
    ui.Tap("BattleRewardUI/buttonExit");
    ui.WaitUntilGone("BattleUI", 10);
    // Waits until the row's button takes taps again, not merely until the battle is gone, as the
    // next step taps it.
    ui.WaitUntil([&] { return ui.Takes("GuildWarLogsUI/GuildWarLogRow[1]/objReport"); }, "back in the log");

    ui.Tap("GuildWarLogsUI/GuildWarLogRow[1]/objReport");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(LastSent(Command::LmcPullScript, 2), (std::vector{9'998, Room})) << "the defenders' script";
    EXPECT_FALSE(ui.Shows("BattleReportUI"));
}

TEST_F(WarPanelsJourney, TheDovavOzuShopKeepsItsItemsForTheWar)
{
    // A source of its own, declared before the panels built on it. The purchase therefore goes out
    // as TdcBuyItem, not LmcBuyItem.
    TDCBattleDataSource dovavOzu{Flow().Player()};
    PanelsOf tdcShop{dovavOzu};
    OpenWarShop(*this, tdcShop);
    ui.WaitFor("GuildWarShopUI/good4");
    EXPECT_EQ(ui.Read("GuildWarShopUI/point/label"), "120");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good3/cost/amount"), "100");
    TapToOpen("GuildWarShopUI/good3/buttonBuy", "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    EXPECT_EQ(LastSent(Command::TdcBuyItem, 3), (std::vector{3, 1, 0}));
    // The item is counted in the war's own model, where the guild war's shop puts its goods in the
    // inventory. The price comes from there too: 120 less 100 leaves 20.
    EXPECT_EQ(Client().BattleData().TDCData().Items().Get(67), 1);
    EXPECT_EQ(Client().BattleData().TDCData().CongHuan(), 20);
}

} // namespace
} // namespace velmor
