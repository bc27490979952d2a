/*
 * Drives the war shop, the rankings, the battle log and the notice banner with data no sensible
 * server would send, and checks that they stay open, tidy and free of raw values. Data reaches the
 * client as a sync push, as a reply prepared for the next request, or as a push nobody requested.
 * The purse records run as a parameterised suite over the shop, while the other tests share a
 * fixture whose panels read through PanelsOf. A prepared reply has to be set before the tap that
 * triggers its request.
 */
#include "base/Format.h"
#include "features/war/OpenWarPanels.h"
#include "features/war/source/LMCBattleDataSource.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "journey/war/PanelsOf.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/ClientModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/models/war/LMCLog.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/war/GuildBattleNotifyMsg.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"
#include "ui_common/war/LMCLogText.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

// Negating it gives -2147483647, one above the lowest int, so the tests can write -Huge without
// overflow.
constexpr int Huge = INT_MAX;
constexpr int Room = 5;
constexpr int EnemyGuild = 77;
const std::string Markup = "<color=#ff0000>red</color><size=200>big</size>";

// Handed to the helpers that tap and close, as the screens a tap may have opened. Where a call
// also names a single screen, the test goes on using that one afterwards.
constexpr const char* Dialogs[] = {"MessageUI",     "ConfirmCash2UI",    "GuildWarShopUI", "GuildWarTopUI",
                                   "BuyShopItemUI", "GiftCodeRewardsUI", "GuildWarLogsUI", "BattleReportUI"};

/// What a server that keeps no rules could send for the war's purse and counters, in the battle element.
struct HostilePurse {
    const char* Name;
    std::function<void(FBEncode&)> Battle;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the record's name in
// failure messages; without it the bytes of the struct would be dumped.
void PrintTo(const HostilePurse& purse, std::ostream* out)
{
    *out << purse.Name;
}

// The range is half open: Counts(1, 5, Huge) makes entries for ids 1, 2, 3 and 4, and a range
// whose start is not below its end makes none.
std::vector<std::pair<int, int>> Counts(int from, int to, int value)
{
    std::vector<std::pair<int, int>> counts;
    for (int id = from; id < to; ++id)
        counts.emplace_back(id, value);
    return counts;
}

const HostilePurse Purses[] = {
    {"widths",
     [](FBEncode& b) {
         // Types that disagree with the field numbers: 14 comes as text, 19 as a plain array and
         // 22 as text, where the records below send an int and two maps.
         b.addString(14, "merit").addArrayInt(19, {1, 2}).addString(22, "cash");
     }},
    {"huge",
     [](FBEncode& b) { b.addInt(14, Huge).addMapInt(19, Counts(-50, 5'000, Huge)).addMapInt(22, Counts(1, 5, Huge)); }},
    {"negative",
     [](FBEncode& b) { b.addInt(14, -Huge).addMapInt(19, Counts(1, 5, -Huge)).addMapInt(22, Counts(1, 5, -1)); }},
};

class HostileWarPurse : public Journey, public testing::WithParamInterface<HostilePurse> {};

// No purse or counter may throw, hang, sell past a limit or run out of its box.
TEST_P(HostileWarPurse, TheShopShowsNonsenseHarmlessly)
{
    EnterHome();
    LMCBattleDataSource war(Flow().Player());
    PanelsOf panels(war);
    FBEncode battle = SyncElement(ClientModel::PROP_BATTLE);
    GetParam().Battle(battle);
    // The first push lands before the shop opens, so the shop has to build itself from the
    // nonsense.
    PushSync(battle);
    OpenWarShop(*this, panels);
    ui.WaitFor("GuildWarShopUI/good4");
    // The same element again, now with the shop open, so an update of goods already on screen
    // meets the nonsense too.
    PushSync(battle);
    ui.ExpectTidy("the war shop");
    ui.Shot(Format("war/hostile/{0}-shop", GetParam().Name));
    // Goods 1 to 4 alternate between the two ways of paying, so each kind of button is pressed
    // against each record.
    ui.TapEachAndClose({"GuildWarShopUI/good1/buttonBuy", "GuildWarShopUI/good2/buttonCash",
                        "GuildWarShopUI/good3/buttonBuy", "GuildWarShopUI/good4/buttonCash"},
                       Dialogs, "GuildWarShopUI");
    ui.CloseWithBack(Dialogs);
}

// The record's name becomes part of the test's name, so it has to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, HostileWarPurse, testing::ValuesIn(Purses),
                         [](const testing::TestParamInfo<HostilePurse>& info) { return std::string(info.param.Name); });

class HostileWarPanels : public Journey {
protected:
    // The order matters: the base set-up and the way home come first, because the data source is
    // built on the player, and the panels in turn on the data source.
    void SetUp() override
    {
        Journey::SetUp();
        EnterHome();
        war.emplace(Flow().Player());
        panels.emplace(*war);
        map = MakeRef<GuildWarMapModel>();
        // Names the two sides of the war, the sandbox guild and its enemy; the log entries further
        // down use the same two ids.
        map->Sync(MsgDecode(FBEncode().addInt(0, sandbox::SandboxGuildId).addInt(1, EnemyGuild)));
    }

    // Optional, since it can only be built during SetUp. It is declared before the panels, which
    // hold a reference to it, so that they are destroyed first.
    std::optional<LMCBattleDataSource> war;
    std::optional<PanelsOf> panels;
    Ref<GuildWarMapModel> map;
    WarTopCache cache;
};

// The index picks the extremes. Member 0 carries Huge in field 3, -Huge in 7, Huge in 8 and -1 in
// 9; member 1 carries -Huge, Huge, Huge - 1 and 99.
FBEncode Member(int i, const std::string& name)
{
    return FBEncode()
        .addString(1, Format("{0}", i))
        .addString(2, name)
        .addInt(3, i % 3 ? -Huge : Huge)
        .addInt(7, i % 2 ? Huge : -Huge)
        .addInt(8, Huge - i)
        .addInt(9, i % 5 ? 99 : -1);
}

// A purchase reply without a reward or with a huge one, and one nobody asked for, break nothing.
TEST_F(HostileWarPanels, PurchaseRepliesOfAnyShapeAreHarmless)
{
    OpenWarShop(*this, *panels);
    ui.WaitFor("GuildWarShopUI/good4");
    server.Push(Command::LmcBuyItem, FBEncode().addObject(0, FBEncode().addInt(0, Huge)));
    ui.Wait(0.3);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "a reply nobody asked for";

    // Three shapes in turn: nothing at all, text where an object belongs, and an object with 2,999
    // entries of Huge each.
    for (const FBEncode& reply : {FBEncode(), FBEncode().addString(0, "pack"),
                                  FBEncode().addObject(0, FBEncode().addMapInt(11, Counts(1, 3'000, Huge)))}) {
        TapToOpen("GuildWarShopUI/good1/buttonBuy", "BuyShopItemUI");
        // Set after the dialog is open and just before the tap that buys, so that the purchase is
        // the request it answers.
        server.ReplyNextWith(Command::LmcBuyItem, reply);
        ui.Tap("BuyShopItemUI/buttonBuy");
        ui.Wait(0.5);
        ui.ExpectTidy("after a purchase");
        // Returns to the shop, because the next round starts from its first good again.
        ui.CloseWithBack(Dialogs, "GuildWarShopUI");
    }
}

// A ranking of ten thousand marked-up members at the widest numbers, a version of the wrong width, and the same
// reply again: shown as sent, and never as markup.
TEST_F(HostileWarPanels, TopsOfAnyShapeAreShownAsSent)
{
    std::vector<FBEncode> members;
    for (int i = 0; i < 10'000; ++i)
        members.push_back(Member(i, i % 2 ? Markup : "</b><i>"));
    // Field 1 comes as text here, while the unrequested push further down gives it as an int.
    server.ReplyNextWith(Command::LmcPullTop, FBEncode().addArrayObject(0, members).addString(1, "v"));
    OpenWarTops(*this, true, Room, map, *war, cache);
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    ui.ExpectTidy("the tops");
    EXPECT_FALSE(ui.ShowsText("red</color>")) << "names are shown as typed, never drawn";
    EXPECT_EQ(ui.Read("GuildWarTopUI/GuildWarTopRow[0]/memberPower"), "0") << "a power below zero";
    ui.Shot("war/hostile/tops");
    // This one is well formed, with a list in field 0 and an int in field 1, so what is tested is
    // that it was never requested, not its shape.
    server.Push(Command::LmcPullTop, FBEncode().addArrayObject(0, {Member(1, "Unasked")}).addInt(1, 3));
    ui.Wait(0.3);
    EXPECT_FALSE(ui.ShowsText("Unasked"));

    for (const FBEncode& reply :
         {FBEncode().addString(0, "list"), FBEncode().addArrayInt(0, {1, 2}).addInt(1, -Huge)}) {
        // The spoilt reply is waiting when the other guild's list is chosen. Going back to the
        // player's own guild afterwards lets the next round switch over again.
        server.ReplyNextWith(Command::LmcPullTop, reply);
        ui.Tap("GuildWarTopUI/toggleEnemyGuild");
        ui.Wait(0.3);
        ui.Tap("GuildWarTopUI/toogleMyGuild");
        ui.Wait(0.3);
        ui.ExpectTidy("after a spoilt pull");
    }
    ui.CloseWithBack(Dialogs);
}

// Entry 9, with pos 117 and atkText 0, belongs to the sandbox guild, has -Huge in field 3 because
// 9 divides its id, 67 in field 9, and 0 and 3 in fields 10 and 11. Every entry is marked as an
// addition, under its own id.
FBEncode LogEntry(int id, int pos, int atkText, const std::string& name)
{
    return FBEncode()
        .addInt(SyncMapHeader::PROP_HEADER_ID, id)
        .addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, SyncMapHeader::ADD)
        .addInt(0, id)
        .addInt(1, pos)
        .addInt(2, id % 2 ? sandbox::SandboxGuildId : EnemyGuild)
        .addInt(3, id % 9 ? id : -Huge)
        .addString(4, name)
        .addInt(5, Huge)
        .addString(6, name)
        .addInt(7, -Huge)
        .addInt(8, Huge)
        .addInt(9, id % 7 ? 67 : Huge)
        .addInt(10, atkText)
        .addInt(11, atkText + 3)
        .addInt(12, -1);
}

// Logs off the map, of unknown kinds and titles, with marked-up names, and a script reply of any shape: every line
// reads as sent and no fight opens from nonsense.
TEST_F(HostileWarPanels, LogsAndTheirFightsOfAnyShapeAreHarmless)
{
    std::vector<FBEncode> logs;
    // Positions are -Huge unless 3 divides the id, and then 13 times the id, so entry 3 stands at
    // 39 and entry 9,999 at 129,987. The text number runs from -1 to 6, and LogEntry adds 3 for
    // its second one.
    for (int id = 1; id <= 10'000; ++id)
        logs.push_back(LogEntry(id, id % 3 ? -Huge : id * 13, id % 8 - 1, id % 2 ? Markup : "%s%n</b>"));
    map->Sync(MsgDecode(FBEncode().addArrayObject(7, logs)));
    OpenWarLogs(*this, Room, *panels, AllianceWarLogWording::Instance(), map->Logs(), false);
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow[0]");
    ui.ExpectTidy("the log");
    EXPECT_FALSE(ui.ShowsText("red</color>"));
    // Field 7 of every entry holds -Huge, as do many positions, so these digits on screen would
    // mean that a raw value got through.
    EXPECT_FALSE(ui.ShowsText("-2147483647")) << "merit below zero reads as none";
    ui.Shot("war/hostile/logs");

    for (const FBEncode& reply : {FBEncode(), FBEncode().addString(0, "script"), FBEncode().addObject(0, FBEncode())}) {
        server.ReplyNextWith(Command::LmcPullScript, reply);
        // Not every row offers a report, so the first active one among the top four is tapped, and
        // the break keeps it to one script request per reply.
        for (int row = 0; row < 4; ++row) {
            const std::string report = Format("GuildWarLogsUI/GuildWarLogRow[{0}]/objReport", row);
            if (ui.Find(report).IsActive()) {
                ui.Tap(report);
                break;
            }
        }
        ui.Wait(0.5);
        ui.ExpectTidy("after a spoilt script");
        ui.CloseWithBack(Dialogs, "GuildWarLogsUI");
    }
    ui.CloseWithBack(Dialogs);
}

// Notices of any length or markup, a burst and empty ones: the banner plays them one by one and stays in its box.
TEST_F(HostileWarPanels, TheBannerPlaysAnyNoticeInItsBox)
{
    const Node node = ui.GetScene().Instantiate("GuildBattleNotifyMsg", GameUI::Instance().RootUI);
    // The banner takes its notices from PanelsOf, which passes PopBattleNotifyMsg on to the war
    // data source.
    node.Get<GuildBattleNotifyMsg>().SetDataSource(*panels, *this);
    // Marked-up text, 5,000 wide letters, an empty notice and closing tags that nothing opened,
    // sent in that order ahead of the burst.
    for (const std::string& notice : {Markup, std::string(5'000, 'W'), std::string(), std::string("</color></size>")})
        server.Push(Command::LmcNotice, FBEncode().addString(0, notice));
    for (int i = 0; i < 300; ++i)
        server.Push(Command::LmcNotice, FBEncode().addString(0, "again"));
    // Short enough to catch the first notice still on show; the two seconds after it bring the
    // long one.
    ui.Wait(0.4);
    ui.ExpectTidy("the first notice");
    ui.Wait(2);
    ui.ExpectTidy("the long notice");
    // With 300 repeats queued behind the odd ones, the banner must still have something to say
    // after 2.4 seconds.
    EXPECT_NE(node.Get<GuildBattleNotifyMsg>().CurrentNotifyMsg(), "");
}

} // namespace
} // namespace velmor
