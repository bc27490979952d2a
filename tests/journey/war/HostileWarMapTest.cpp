#include "base/Format.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/war/WarMapGeometry.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int64_t HugeLong = LLONG_MAX;
constexpr int UnknownId = 9999;
constexpr const char* Map = "GuildWarBattleUI";
const std::string Markup = "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Grand</size> <color=#ff0000>war</color>";
const std::string LongText(400, 'W');

constexpr const char* Dialogs[] = {"MessageUI",        "MessageTimerUI",      "BattleTileEnemyUI", "BattleTilePlayerUI",
                                   "BattleTileBossUI", "GuildWarSkipMoveUI",  "GuildWarLogsUI",    "GuildWarShopUI",
                                   "GuildWarTopUI",    "GuildWarBattleHelpUI"};

FBEncode Log(int id, int pos, const std::string& name, int kind)
{
    return MapElement(id)
        .addInt(0, id)
        .addInt(1, pos)
        .addString(4, name)
        .addString(6, name)
        .addInt(9, UnknownId)
        .addInt(10, kind)
        .addInt(11, kind);
}

/// A map change and a cell as a server that keeps no rules could send them.
struct HostileMap {
    const char* Name;
    std::function<FBEncode()> Map;
    std::function<FBEncode()> Tile;
};

void PrintTo(const HostileMap& map, std::ostream* out)
{
    *out << map.Name;
}

const HostileMap Maps[] = {
    {"absent", [] { return FBEncode(); }, [] { return FBEncode(); }},
    {"widths",
     [] {
         return FBEncode()
             .addString(0, "team")
             .addString(2, "start")
             .addString(5, "tiles")
             .addString(7, "logs")
             .addArrayInt(14, {1, 2})
             .addLong(16, HugeLong);
     },
     [] { return FBEncode().addString(0, "cell").addInt(7, 3).addString(8, "heroes").addString(14, "row"); }},
    {"huge",
     [] {
         FBEncode::Entries<std::vector<int>> tiles;
         for (int cellId = 0; cellId < WarMap::CellCount; ++cellId)
             tiles.emplace_back(cellId, std::vector<int>{cellId, 1 + cellId % 2, Huge, Huge, Huge, Huge, Huge});
         std::vector<FBEncode> logs;
         for (int id = 1; id <= 10'000; ++id)
             logs.push_back(Log(id, id % 120 - 10, LongText, id % 8));
         return FBEncode()
             .addMapArrayInt(5, tiles)
             .addArrayObject(7, logs)
             .addInt(14, Huge)
             .addInt(15, Huge)
             .addInt(16, Huge)
             .addInt(17, Huge);
     },
     [] {
         return FBEncode()
             .addInt(0, 44)
             .addInt(1, 2)
             .addLong(4, HugeLong)
             .addInt(6, Huge)
             .addArrayString(7, std::vector<std::string>(3'000, LongText))
             .addArrayInt(8, {1, 2})
             .addInt(9, Huge)
             .addInt(10, 1)
             .addInt(11, Huge)
             .addInt(14, 44);
     }},
    {"negative",
     [] {
         return FBEncode()
             .addMapArrayInt(5, {{44, {44, -1, -5, -9, -100, -1}}, {45, {45, 0, 0, 0, -1}}})
             .addArrayObject(7, {Log(1, -1, "Below", -3)})
             .addInt(14, -5)
             .addInt(15, -Huge)
             .addInt(16, -1);
     },
     [] { return FBEncode().addInt(0, -7).addInt(1, -1).addInt(6, -50).addInt(10, -100).addInt(14, -1); }},
    {"markup",
     [] {
         return FBEncode().addArrayObject(
             7, {Log(1, 15, Markup, 1), Log(2, 20, "</font><u>x", 5), Log(3, 30, "<b>b</b>", 3)});
     },
     [] {
         return FBEncode()
             .addInt(0, 44)
             .addInt(1, 2)
             .addArrayString(7, {Markup, "<b>p</b>", "</color>"})
             .addArrayInt(8, {UnknownId, -1, 0})
             .addInt(14, 44);
     }},
    {"unknown",
     [] {
         return FBEncode()
             .addMapArrayInt(5, {{UnknownId, {1, 1, 1}}, {-3, {1, 2}}, {44, {44, 7, UnknownId, 3, 0, UnknownId}}})
             .addArrayObject(7, {Log(1, UnknownId, "Far", UnknownId), MapElement(8, SyncMapHeader::REMOVE)})
             .addInt(11, UnknownId)
             .addInt(12, -UnknownId);
     },
     [] { return FBEncode().addInt(0, UnknownId).addInt(1, 7).addInt(14, UnknownId).addInt(2, UnknownId); }},
};

class HostileWarMap : public Journey, public testing::WithParamInterface<HostileMap> {
protected:
    void SetUp() override
    {
        EnterHome();
        ui.Tap("HomeWarTimers/guildWarTimer");
        WaitForState(GameState::GuildWar);
        ui.WaitFor(Map);
        ui.Wait(0.5);
    }

    GuildWarBattleUI& Screen() { return ui.Find(Map).Get<GuildWarBattleUI>(); }
};

// No map push or cell reply may throw, log an error, hang, draw markup that it was sent, or close the map.
TEST_P(HostileWarMap, TheMapShowsNonsenseHarmlessly)
{
    // Pushed twice, as a doubling link would, and once more under the other war's command, which this map ignores.
    for (const Command command : {Command::LmcMap, Command::LmcMap, Command::TdcMap})
        server.Push(command, FBEncode().addObject(0, GetParam().Map()).addInt(1, Huge).addInt(2, -Huge));
    ui.Wait(1);
    ASSERT_TRUE(ui.Shows(Map));
    ui.ExpectTidy("the map");
    ui.Shot(Format("war/hostile/{0}-map", GetParam().Name));
    EXPECT_FALSE(ui.ShowsText("Grand")) << "a name's markup is shown as typed, never drawn";

    // A cell, fetched, as no server should answer it; then unasked answers to a move and an item.
    server.ReplyNextWith(Command::LmcTile, FBEncode().addObject(0, GetParam().Tile()));
    Screen().TapMap(WarMap::CellCentre(44));
    ui.Wait(1);
    ui.ExpectTidy("the cell");
    ui.CloseWithBack(Dialogs, Map);
    server.Push(Command::LmcMove, FBEncode().addObject(0, GetParam().Tile()));
    server.Push(Command::LmcUseItem, GetParam().Map());
    server.Push(Command::LmcNotice, FBEncode().addString(0, Markup));
    server.Push(Command::LmcBossReward, GetParam().Tile());
    ui.Wait(3);
    ui.CloseWithBack(Dialogs, Map);
    EXPECT_TRUE(ui.Shows(Map));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileWarMap, testing::ValuesIn(Maps),
                         [](const auto& info) { return std::string(info.param.Name); });

// A merit at the top of `int` that a profit would wrap, and a war and a wait that end at the top of 64 bits: the
// merit holds at its top, and each countdown at the longest its box shows, so that the bar keeps its figures.
TEST_F(HostileWarMap, FiguresAtTheirLimitsKeepTheTopBarWhole)
{
    PushSync(SyncElement(ClientModel::PROP_BATTLE)
                 .addInt(BattleModel::LMC_CONG_HUAN, Huge - 5)
                 .addInt(BattleModel::LMC_PEAK_CONG_HUAN, Huge - 5)
                 .addLong(16, HugeLong));
    server.Push(Command::LmcMap,
                FBEncode().addObject(0, FBEncode().addLong(3, HugeLong).addInt(14, -Huge)).addInt(1, Huge));
    ui.Wait(1.5);
    ASSERT_TRUE(ui.Shows(Map));
    EXPECT_EQ(ui.Read(Format("{0}/battlePoints", Map)), "2,147,483,647/2,147,483,647");
    EXPECT_EQ(ui.Read(Format("{0}/remainingTime", Map)), "99:59:59");
    EXPECT_EQ(ui.Read(Format("{0}/waitMoveTimer", Map)), "99:59:59");
    EXPECT_FALSE(ui.ShowsText("-2,147,483,647")) << "a score below zero reads as none";
    ui.ExpectTidy("the bar at its limits");
    ui.Shot("war/hostile/limits-map");
}

// Times as far back as the wire carries have long passed: no subtraction may wrap them into a far future.
TEST_F(HostileWarMap, TimesAtTheBottomOf64BitsHaveEnded)
{
    // The lowest long the protocol's writer carries.
    constexpr int64_t Lowest = -(int64_t{1} << 62);
    PushSync(SyncElement(ClientModel::PROP_BATTLE).addLong(16, Lowest));
    ui.Wait(1.5);
    EXPECT_FALSE(ui.Shows(Format("{0}/waitPanel", Map))) << "a wait that ended long ago";

    server.Push(Command::LmcMap, FBEncode().addObject(0, FBEncode().addLong(3, Lowest)).addInt(1, Huge));
    ui.WaitUntilGone(Map, 5);
    EXPECT_FALSE(ui.ShowsText("99:59:59")) << "the war ended long ago";
}

// A boss that returns at the top of 64 bits: its pop-up's timer holds at the longest clock its box shows.
TEST_F(HostileWarMap, ABossReturningAtTheTopOf64BitsReadsTheLongestClock)
{
    server.ReplyNextWith(Command::LmcTile,
                         FBEncode().addObject(0, FBEncode().addInt(0, 45).addLong(4, HugeLong).addInt(14, 45)));
    Screen().TapMap(WarMap::CellCentre(45));
    ui.WaitFor("BattleTileBossUI");
    EXPECT_EQ(ui.Read("BattleTileBossUI/bossTimer"), "99:59:59");
    ui.ExpectTidy("the boss at its limits");
}

class WarMapLink : public Journey {};

TEST_F(WarMapLink, ADroppedLinkRefetchesTheMapFromItsVersion)
{
    EnterHome();
    ui.Tap("HomeWarTimers/guildWarTimer");
    WaitForState(GameState::GuildWar);
    ui.WaitFor(Map);
    ui.Wait(1);
    const size_t fetches = server.Received(Command::LmcMap).size();
    server.DropLinks();
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntil([&] { return server.Received(Command::LmcMap).size() > fetches; }, "the refetch", 30);
    ui.Wait(1);
    const GuildWarMapModel& map = *PlayerSession::Current().Wars().GuildBattleData;
    const std::vector<MsgDecode> fetched = server.Received(Command::LmcMap);
    EXPECT_EQ(fetched.back().getInt(0), map.DataVersion()) << "it asks for the changes since then";
    EXPECT_NE(fetched.back().getInt(0), 0);
    EXPECT_EQ(fetched.size(), fetches + 1) << "once for one reconnection";
    EXPECT_TRUE(ui.Shows(Map));
}

} // namespace
} // namespace velmor
