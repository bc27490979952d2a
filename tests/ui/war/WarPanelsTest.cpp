/*
 * Checks the war log, the war shop, the ranking and the notice banner against a ScriptedWar. A
 * test scripts counts, merit or notices, opens a panel, taps through it, inspects the request that
 * the war recorded and answers it by calling the stored reply. Since the war never answers or
 * updates itself, the tests control when a reply arrives and what has changed by then. The log
 * texts and cell labels are also checked directly, with no panel open. The fixtures for shop,
 * ranking and banner build on WarPanels and share its war.
 */
#include "base/Format.h"
#include "data/tables/war/LMCShopInfo.h"
#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "features/war/OpenWarPanels.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/war/LMCLog.h"
#include "support/TableRows.h"
#include "support/ui/CommonUi.h"
#include "ui/war/ScriptedWar.h"
#include "ui_common/war/GuildBattleNotifyMsg.h"
#include "ui_common/war/GuildWarTopRow.h"
#include "ui_common/war/LMCLogText.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int Ours = 7;
constexpr int Theirs = 9;
constexpr int Room = 31;

// The defaults describe a fight that Ours won as the attacker on cell 15, so a case names just
// what differs: {3} is such a fight with id 3. An itemId of 0 means that no item was used.
struct Entry {
    int id;
    int pos = 15;
    int atkText = LMCLog::AttackWon;
    int defText = LMCLog::DefenceLost;
    int atkGuild = Ours;
    int itemId = 0;
    std::string defName = "Bo";
};

// The two script ids come from the entry's id, 100 + id for the attacker and 200 + id for the
// defender, so a recorded pull shows both which entry and which side was asked for. The attacker
// earns 30 points and the defender 12, which tells the sides apart in the texts.
FBEncode Encoded(const Entry& entry)
{
    return FBEncode()
        .addInt(SyncMapHeader::PROP_HEADER_ID, entry.id)
        .addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, SyncMapHeader::ADD)
        .addInt(0, entry.id)
        .addInt(1, entry.pos)
        .addInt(2, entry.atkGuild)
        .addInt(3, 1)
        .addString(4, "<b>Ana</b>")
        .addInt(5, 4)
        .addString(6, entry.defName)
        .addInt(7, 30)
        .addInt(8, 100 + entry.id)
        .addInt(9, entry.itemId)
        .addInt(10, entry.atkText)
        .addInt(11, entry.defText)
        .addInt(12, 200 + entry.id)
        .addInt(13, 12);
}

Ref<GuildWarMapModel> Map(const std::vector<Entry>& entries = {})
{
    auto map = MakeRef<GuildWarMapModel>();
    std::vector<FBEncode> logs;
    for (const Entry& entry : entries)
        logs.push_back(Encoded(entry));
    // Field 0 is side A and field 1 side B, so Ours is A and Theirs is B in each test. Field 7
    // carries the logs.
    map->Sync(
        MsgDecode(FBEncode().addInt(0, Ours).addInt(1, Theirs).addInt(11, 3).addInt(12, 5).addArrayObject(7, logs)));
    return map;
}

// The map must hold at least one log, and the reference lasts only as long as the map, so callers
// keep the map in a variable.
const LMCLog& OnlyLog(const GuildWarMapModel& map)
{
    return *map.Logs().begin()->second;
}

class WarPanels : public CommonUi {
protected:
    ScriptedWar war;
};

TEST_F(WarPanels, EachSideReadsItsOwnLineAndTheNamesStayAsTyped)
{
    struct Case {
        Entry entry;
        int viewer;
        const char* text;
        // A name is compared with the sprite's, an empty string expects no sprite, and null leaves
        // the icon unchecked.
        const char* icon;
    };
    // A name that looks like a format stays as it is.
    const std::string bo = "Bo{0}";
    // A viewer whose guild is the attacker reads atkText, and everyone else reads defText. Names
    // typed with markup come out escaped inside the fixed-name font, so they cannot style the
    // line. The colour follows the reader: the same item use is red for Theirs and green for Ours.
    const Case cases[] = {
        {{1, 15, LMCLog::AttackWon, LMCLog::DefenceLost, Ours, 0, bo},
         Ours,
         "<color=#00B050FF>War Leader <font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font> defeated "
         "<font=fixed-name>Bo{0}</font> and won 30 points.</color>",
         "war/log-attack"},
        {{1, 15, LMCLog::AttackLost, LMCLog::DefenceWon, Ours, 0, bo},
         Theirs,
         "<color=#00B050FF>Vanguard <font=fixed-name>Bo{0}</font> held off "
         "<font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font> and won 12 points.</color>",
         "war/log-defence"},
        // A bystander reads the defender's side.
        {{1, 15, LMCLog::AttackWon, LMCLog::DefenceLost},
         0,
         "<color=#FE3106FF><font=fixed-name>Bo</font> fell to War Leader "
         "<font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font>, "
         "earning 12 points.</color>",
         "war/log-defence"},
        {{1, 15, LMCLog::ItemUsed, LMCLog::ItemSuffered, Ours, 67},
         Theirs,
         "<color=#FE3106FF><font=fixed-name>Bo</font> was hit by Poison Flask from War Leader "
         "<font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font>.</color>",
         "Atlas-UI/item67"},
        {{1, 15, LMCLog::ItemUsed, LMCLog::ItemSuffered, Ours, 67},
         Ours,
         "<color=#00B050FF><font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font> used Poison Flask on Vanguard "
         "<font=fixed-name>Bo</font>.</color>",
         "Atlas-UI/item67"},
        // An item that the tables do not know has no icon but keeps its line.
        {{1, 15, LMCLog::ItemUsed, LMCLog::ItemSuffered, Ours, 9999},
         Ours,
         "<color=#00B050FF><font=fixed-name>&lt;b&gt;Ana&lt;/b&gt;</font> used ? on Vanguard "
         "<font=fixed-name>Bo</font>.</color>",
         nullptr},
        // A kind that the attacking side does not read.
        {{1, 15, LMCLog::DefenceWon, LMCLog::AttackWon}, Ours, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.atkText * 10 + c.viewer);
        const Ref<GuildWarMapModel> map = Map({c.entry});
        const LMCLog& log = OnlyLog(*map);
        EXPECT_EQ(UIHelper::LMCLogText(c.viewer, log), c.text);
        const Sprite icon = UIHelper::LMCLogIcon(c.viewer, log);
        if (!c.icon)
            continue;
        if (*c.icon)
            EXPECT_EQ(icon.name, c.icon);
        else
            EXPECT_FALSE(icon);
    }
}

TEST_F(WarPanels, ALogNamesItsCellByRowAndColumnAndNoneOffTheMap)
{
    EXPECT_EQ(UIHelper::LMCCellLabel(0), "【 A1】");
    // Rows hold 13 cells: 15 is 1 * 13 + 2, so the second row and third column, and 90 is 6 * 13 +
    // 12, the last cell of the seventh row. That leaves 91 as the first number off the map.
    EXPECT_EQ(UIHelper::LMCCellLabel(15), "【 B3】");
    EXPECT_EQ(UIHelper::LMCCellLabel(90), "【 G13】");
    for (const int off : {-7, -1, 91, 507})
        EXPECT_EQ(UIHelper::LMCCellLabel(off), std::nullopt) << off;
}

TEST_F(WarPanels, TheLogListsNewestFirstAndFetchesTheViewersSideOfAFight)
{
    war.teamId = Theirs;
    // Given out of order on purpose: by id the rows become 10, 7 and 3. Entry 10 lies on cell 507,
    // entry 7 is an item use on cell 0, and entry 3 is a fight on the default cell.
    const Ref<GuildWarMapModel> map = Map({{3}, {10, 507}, {7, 0, LMCLog::ItemUsed, LMCLog::ItemSuffered, Ours, 67}});
    OpenWarLogs(war, Room, war, AllianceWarLogWording::Instance(), map->Logs(), false);
    // This is the last of the three rows, so the others can be read once it is there.
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow[2]");

    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[0]/logText/tileId"), "") << "cell 507 is off the map";
    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[1]/logText/tileId"), "【 A1】");
    EXPECT_EQ(ui.Read("GuildWarLogsUI/GuildWarLogRow[2]/logText/tileId"), "【 B3】");
    EXPECT_FALSE(ui.Find("GuildWarLogsUI/GuildWarLogRow[1]/objReport").IsActive()) << "an item use has no fight";
    EXPECT_TRUE(ui.Find("GuildWarLogsUI/GuildWarLogRow[2]/objReplay").IsActive());

    // The viewer belongs to Theirs while Ours attacked, so the report must ask for the defender's
    // script, 200 + 3.
    ui.Tap("GuildWarLogsUI/GuildWarLogRow[2]/objReport");
    ASSERT_EQ(war.scriptPulls.size(), 1u);
    EXPECT_EQ(war.scriptPulls[0].scriptId, 203) << "the defender's script of entry 3";
    EXPECT_EQ(war.scriptPulls[0].roomId, Room);
    war.scriptPulls[0].reply(nullptr);
    ui.Step();
    EXPECT_FALSE(ui.Shows("BattleReportUI")) << "a failed pull opens nothing";
    ui.Shot("war/logs");
}

TEST_F(WarPanels, TheSiegesLogHasNoCellsAndAnEmptyLogSaysSo)
{
    war.teamId = Ours;
    const Ref<GuildWarMapModel> map = Map({{4}});
    // The last argument leaves out the cell labels, although this entry's default cell 15 would
    // have one.
    OpenWarLogs(war, Room, war, AllianceWarLogWording::Instance(), map->Logs(), true);
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow[0]");
    EXPECT_FALSE(ui.Shows("GuildWarLogsUI/GuildWarLogRow[0]/logText/tileId"));
    ui.Tap("GuildWarLogsUI/GuildWarLogRow[0]/objReplay");
    ASSERT_EQ(war.scriptPulls.size(), 1u);
    EXPECT_EQ(war.scriptPulls[0].scriptId, 104) << "the attacker's script";
    ui.Tap("GuildWarLogsUI/buttonClose");
    // The next log opens under the same name, so the first must be gone or the lookups could still
    // meet it.
    ui.WaitUntilGone("GuildWarLogsUI");

    const Ref<GuildWarMapModel> empty = Map();
    OpenWarLogs(war, Room, war, AllianceWarLogWording::Instance(), empty->Logs(), false);
    ui.WaitFor("GuildWarLogsUI/emptyNote");
    EXPECT_TRUE(ui.Find("GuildWarLogsUI/emptyNote").IsActive());
}

class WarShop : public WarPanels {
protected:
    void Open()
    {
        OpenWarShop(war, war);
        // good4 is the last good that these tests read, so waiting for it comes before any other
        // lookup.
        ui.WaitFor("GuildWarShopUI/good4");
    }
};

TEST_F(WarShop, EachWayToPayClimbsItsOwnLadderAndTheLimitGreysOnlyTheResource)
{
    war.merit = 500;
    // Keys are shop ids and values the number bought so far, which picks the step on the price
    // list. Good 3 with one bought costs 100, the second step of 50, 100, 200. The cash count is
    // kept apart and picks the cash price alone.
    ScriptedWar::SetCounts(war.resBought, {{2, 3}, {3, 1}, {4, -4}});
    ScriptedWar::SetCounts(war.cashBought, {{2, 7}});
    Open();
    EXPECT_EQ(ui.Read("GuildWarShopUI/point/label"), "500");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cost/amount"), "5,000") << "nothing bought yet";
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cashCost"), "10");
    // GetText returns the label's markup, so the colour is part of the check, whereas Read gives
    // the text as a player sees it.
    EXPECT_EQ(Label(ui.Find("GuildWarShopUI/good1/numPurchaseAvailable")).GetText(),
              "Bought <color=#00ff00>0/5</color>");
    EXPECT_EQ(Label(ui.Find("GuildWarShopUI/good2/numPurchaseAvailable")).GetText(),
              "Bought <color=#ff0000>3/3</color>");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good2/cost/amount"), "32,000") << "the last price repeats";
    EXPECT_EQ(ui.Read("GuildWarShopUI/good2/cashCost"), "45");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good3/cost/amount"), "100");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good4/cost/amount"), "40") << "a count below zero is none";

    ui.Tap("GuildWarShopUI/good2/buttonBuy");
    EXPECT_FALSE(ui.Shows("BuyShopItemUI")) << "the limit is reached";
    ui.Tap("GuildWarShopUI/good2/buttonCash");
    ui.WaitFor("BuyShopItemUI/buttonBuy");
    ui.Type("BuyShopItemUI/inputCount/input", "50");
    EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "10") << "a cash order takes ten at most";
    ui.Type("BuyShopItemUI/inputCount/input", "2");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ASSERT_EQ(war.purchases.size(), 1u);
    // Two pieces at 45 each make 90; the order carries the total.
    EXPECT_EQ(std::tuple(war.purchases[0].shopId, war.purchases[0].quantity, war.purchases[0].cash),
              std::tuple(2, 2, 90));
    ui.Shot("war/shop");
}

TEST_F(WarShop, MeritThatFallsShortSendsNothingAndAnUnlimitedGoodSellsOneAtATime)
{
    // This row must be in place before the shop opens. It sets no purchase limit, so the shop
    // hides the "Bought" line for good 1.
    AddRow<LMCShopInfo>(1, [](LMCShopInfo& row) {
        row.Name = "Drum";
        row.Reward = {2, 65, 1};
        row.NeedResType = 39;
        row.NeedResQuantity = {10, 20, 40};
        row.CashPrice = {5};
    });
    war.merit = 50;
    ScriptedWar::SetCounts(war.resBought, {{1, 1}, {3, 0}});
    Open();
    EXPECT_FALSE(ui.Find("GuildWarShopUI/good1/numPurchaseAvailable").IsActive());

    ui.Tap("GuildWarShopUI/good1/buttonBuy");
    ui.WaitFor("BuyShopItemUI/buttonBuy");
    ui.Type("BuyShopItemUI/inputCount/input", "3");
    EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "1") << "one per resource order";
    // One piece has been bought, so the next costs 20, the second step of 10, 20, 40, and 50 merit
    // covers it.
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), "20");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ASSERT_EQ(war.purchases.size(), 1u);
    EXPECT_EQ(war.purchases[0].cash, 0);

    BuyLMCItemResponse bought;
    bought.NetMsg.Status = 0;
    // Even this empty reward brings up the rewards dialog, which is confirmed below before the
    // test goes on in the shop.
    bought.Reward = MakeRef<GiftPack>();
    // The count is raised before the reply, because the shop reads it again when the reply
    // arrives. In the other order it would still find one bought and show 20 instead of 40.
    ScriptedWar::SetCounts(war.resBought, {{1, 2}});
    war.purchases[0].reply(bought);
    ui.WaitUntilGone("BuyShopItemUI");
    EXPECT_EQ(ui.Read("GuildWarShopUI/good1/cost/amount"), "40") << "refreshed after the purchase";
    ui.Tap("GiftCodeRewardsUI/buttonConfirm");
    ui.WaitUntilGone("GiftCodeRewardsUI");

    ui.Tap("GuildWarShopUI/good3/buttonBuy");
    ui.WaitFor("BuyShopItemUI/buttonBuy");
    ui.Type("BuyShopItemUI/inputCount/input", "3");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "Not enough Merit.");
    // The merit is still 50, as the war deducts nothing. The three pieces would cost 350, and the
    // single recorded purchase is the earlier one.
    EXPECT_EQ(war.purchases.size(), 1u) << "50 merit is short of 50 + 100 + 200";
}

class WarTops : public WarPanels {
protected:
    void Open()
    {
        // Opens as a player of side A. The pull is left unanswered, and a test must reply to it
        // before it looks for the panel.
        OpenWarTops(war, true, Room, map, war, cache);
        ASSERT_EQ(war.topPulls.size(), 1u);
    }
    std::string Name(int row) { return ui.Read(Format("GuildWarTopUI/GuildWarTopRow[{0}]/memberName", row)); }

    Ref<GuildWarMapModel> map = Map();
    // Belongs to the fixture and not to the panel, so lists and versions, kept by guild id, remain
    // from one opening to the next within a test.
    WarTopCache cache;
};

TEST_F(WarTops, EachSideIsPulledWithItsVersionAndAnUnchangedSideKeepsItsList)
{
    Open();
    EXPECT_EQ(std::tuple(war.topPulls[0].roomId, war.topPulls[0].guildId, war.topPulls[0].version),
              std::tuple(Room, Ours, 0));
    // Version 4 is remembered for Ours and has to come back in the next pull for that side.
    war.topPulls[0].reply(ScriptedWar::Top({{"<i>Kai</i>", 90}, {"Lin", 60}, {"Mo", 50}, {"Nu", 20}, {"Oz", 10}}, 4));
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[4]");
    EXPECT_EQ(war.topPulls.size(), 1u) << "the opening pull is the player's side";
    EXPECT_EQ(Name(0), "<i>Kai</i>");
    EXPECT_EQ(ui.Read("GuildWarTopUI/GuildWarTopRow[0]/memberPoint"), "90");
    EXPECT_EQ(ui.Read("GuildWarTopUI/GuildWarTopRow[0]/memberPower"), "90,000");
    EXPECT_EQ(ui.Read("GuildWarTopUI/GuildWarTopRow[0]/memberTitle"), "Second in Command");
    EXPECT_EQ(Label(ui.Find("GuildWarTopUI/GuildWarTopRow[3]/rank")).GetText(), "<color=#E8D18EFF>4</color>");
    EXPECT_EQ(Image(ui.Find("GuildWarTopUI/GuildWarTopRow[4]/rankBG")).GetSprite().name, "guild-rank/4");
    ui.Shot("war/tops");

    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    ASSERT_EQ(war.topPulls.size(), 2u);
    // Versions are kept per guild: Theirs asks with 0 although Ours is already at 4.
    EXPECT_EQ(std::tuple(war.topPulls[1].guildId, war.topPulls[1].version), std::tuple(Theirs, 0));
    EXPECT_TRUE(ui.Find("GuildWarTopUI/emptyNote").IsActive()) << "never fetched";
    war.topPulls[1].reply(ScriptedWar::Top({{"Ux", 5}}, 9));
    ui.WaitUntil([&] { return Name(0) == "Ux"; }, "the enemy side");

    ui.Tap("GuildWarTopUI/toogleMyGuild");
    ASSERT_EQ(war.topPulls.size(), 3u);
    EXPECT_EQ(std::tuple(war.topPulls[2].guildId, war.topPulls[2].version), std::tuple(Ours, 4));
    EXPECT_EQ(Name(0), "<i>Kai</i>") << "the cached list at once";
    // The empty list with the version already held must not wipe the cached members.
    war.topPulls[2].reply(ScriptedWar::Top({}, 4));
    ui.Step();
    EXPECT_EQ(Name(1), "Lin") << "no list: unchanged";
    EXPECT_EQ(cache.Lists.at(Theirs).size(), 1u);
    EXPECT_EQ(cache.Versions.at(Theirs), 9);
}

TEST_F(WarTops, AFailedFirstPullOpensNothingAndALateReplyKeepsToItsSide)
{
    Open();
    LmcPullTopResponse refused;
    refused.NetMsg.Status = 4;
    war.topPulls[0].reply(refused);
    // A few steps give a panel that opened wrongly the time to appear.
    ui.Step(3);
    EXPECT_FALSE(ui.Shows("GuildWarTopUI"));

    // Side B's player opens now, so "my guild" is Theirs in the rest of this test and the enemy
    // tab asks for Ours.
    OpenWarTops(war, false, Room, map, war, cache);
    ASSERT_EQ(war.topPulls.size(), 2u);
    EXPECT_EQ(war.topPulls[1].guildId, Theirs) << "side B's player";
    war.topPulls[1].reply(ScriptedWar::Top({{"Bee", 3}}, 2));
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    // Switching there and back leaves two pulls open: index 2 for Ours and index 3 for Theirs,
    // which is the side on show again.
    ui.Tap("GuildWarTopUI/toogleMyGuild");
    ASSERT_EQ(war.topPulls.size(), 4u);
    war.topPulls[2].reply(ScriptedWar::Top({{"Late", 1}}, 5));
    ui.Step();
    EXPECT_EQ(Name(0), "Bee") << "the other side's reply came after its tab was left";
    // The late reply is still stored under its own guild, though nothing on screen changes.
    EXPECT_EQ(cache.Versions.at(Ours), 5);
}

TEST_F(WarPanels, TheSiegeRankingMarksTheRowOfThePlayersPlainName)
{
    const Node row = ui.GetScene().Instantiate("GuildWarTopRow", gameUI.RootUI);
    const auto entry = [](const std::string& name) {
        Ref<ArenaTopElement> element(MakeModel<ArenaTopElement>());
        element->Sync(MsgDecode(FBEncode().addString(1, "u1").addString(2, name).addInt(4, 2).addInt(5, 123456)));
        return element;
    };
    // The comparison uses the name as typed, and the escaping is for display only. Comparing the
    // escaped label text with the player's name would never mark this row.
    row.Get<GuildWarTopRow>().ShowTop(0, *entry("<b>Me</b>"), "<b>Me</b>");
    EXPECT_TRUE(row.FindNode("objBgMyRow").IsActive());
    EXPECT_FALSE(row.FindNode("objBgNormal").IsActive());
    EXPECT_EQ(Label(row.FindNode("memberName")).GetText(), "<font=fixed-name>&lt;b&gt;Me&lt;/b&gt;</font>\n(u1)");
    EXPECT_EQ(Label(row.FindNode("memberPoint")).GetText(), "123,456");
    // The same row is filled a second time, so ShowTop has to clear the mark left by the first
    // call.
    row.Get<GuildWarTopRow>().ShowTop(1, *entry("Mel"), "<b>Me</b>");
    EXPECT_FALSE(row.FindNode("objBgMyRow").IsActive());
}

class NoticeBanner : public WarPanels {
protected:
    // Runs after node and banner below have been initialised, so the banner exists by now.
    NoticeBanner() { banner.SetDataSource(war, war); }

    /// When each notice came on show and when it went, to a frame of 1/60 s.
    std::vector<std::pair<std::string, double>> Play(double seconds)
    {
        std::vector<std::pair<std::string, double>> shown;
        // Starts from the text already on show, so a notice that is running when Play begins is
        // not recorded again. Each later change gives one entry, and a notice going off counts as
        // a change to an empty text.
        std::string last = banner.CurrentNotifyMsg();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            ui.Step();
            if (banner.CurrentNotifyMsg() != last) {
                last = banner.CurrentNotifyMsg();
                // The clock is stored and not t, so times from separate calls to Play can be
                // compared.
                shown.emplace_back(last, Time::Now());
            }
        }
        return shown;
    }

    // Must stay above banner, which is a reference to a component of this node.
    const Node node = ui.GetScene().Instantiate("GuildBattleNotifyMsg", gameUI.RootUI);
    GuildBattleNotifyMsg& banner = node.Get<GuildBattleNotifyMsg>();
};

TEST_F(NoticeBanner, ABurstIsHeldShorterAndNoNoticeStartsBeforeTheLastHasFaded)
{
    war.notices = {"one", "two", "three"};
    const double start = Time::Now();
    const auto shown = Play(7);
    // Three notices each come and go, which makes six changes: even indices are starts and odd
    // ones ends. Two holds of 1.0 s, two gaps of 0.5 s and a last hold of 1.5 s take 4.5 s, well
    // within the 7 s played.
    ASSERT_EQ(shown.size(), 6u);
    const auto at = [&](size_t i) { return shown[i].second - start; };
    EXPECT_EQ(shown[0].first, "one");
    EXPECT_NEAR(at(1) - at(0), 1.0, 0.1) << "held shorter with more behind it";
    EXPECT_NEAR(at(2) - at(1), 0.5, 0.1) << "the next waits for the fade-out";
    EXPECT_NEAR(at(3) - at(2), 1.0, 0.1);
    EXPECT_EQ(shown[4].first, "three");
    EXPECT_NEAR(at(5) - at(4), 1.5, 0.1) << "the last is held longest";
}

TEST_F(NoticeBanner, ANoticeArrivingMeanwhileWaitsAndAnEmptyQueueTouchesNothing)
{
    Play(1);
    EXPECT_EQ(banner.CurrentNotifyMsg(), "");
    EXPECT_EQ(node.FindNode("groupBroadcast").Opacity(), 0);

    war.notices = {"first"};
    // Long enough for the banner to take the notice while nothing is queued behind it, which
    // settles its hold at 1.5 s before the second one arrives.
    const auto first = Play(0.2);
    ASSERT_EQ(first.size(), 1u);
    war.notices.push_back("second");
    const auto shown = Play(4);
    // The three changes are "first" going, "second" coming and "second" going.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0].second - first[0].second, 1.5, 0.1) << "held as the last, as it was when it came";
    EXPECT_EQ(shown[1].first, "second");
    EXPECT_NEAR(shown[1].second - shown[0].second, 0.5, 0.1);
}

} // namespace
} // namespace velmor
