#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/war/WarMapGeometry.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

constexpr const char* Map = "GuildWarBattleUI";
constexpr int GuildWarRoom = 7;

/// The sandbox guild's war, a minute old, with the player in side A's camp on cell 66; the sides hold the cells
/// around their camps, and garrisons the rest.
class WarMapJourney : public Journey {
protected:
    void EnterGuildWar()
    {
        EnterHome();
        ui.Tap("HomeWarTimers/guildWarTimer");
        WaitForState(GameState::GuildWar);
        ui.WaitFor(Map);
        ui.Wait(0.5);
    }

    GuildWarBattleUI& Screen() { return ui.Find(Map).Get<GuildWarBattleUI>(); }

    Vector2 CellPoint(int cellId)
    {
        const Rect map = ui.Find(Format("{0}/mapRect", Map)).ScreenRect();
        const float unit = map.size.x / (WarMap::Columns * WarMap::CellSize);
        const float x = (static_cast<float>(WarMap::Column(cellId)) + 0.5f) * WarMap::CellSize * unit;
        const float y = (static_cast<float>(WarMap::Row(cellId)) + 0.5f) * WarMap::CellSize * unit;
        return {map.origin.x + x, map.origin.y + map.size.y - y};
    }

    void TapCell(int cellId)
    {
        ui.TapAt(CellPoint(cellId));
        ui.Wait(0.3);
    }

    const GuildWarMapModel& War() { return *PlayerSession::Current().Wars().GuildBattleData; }
};

TEST_F(WarMapJourney, TheHomeTimerOpensTheWarOnItsMapWithBothCampsAndTheScore)
{
    EnterGuildWar();
    const std::vector<MsgDecode> fetches = server.Received(Command::LmcMap);
    ASSERT_FALSE(fetches.empty());
    EXPECT_EQ(fetches.back().getInt(0), 0) << "a fresh map asks for everything";
    EXPECT_EQ(fetches.back().getInt(1), GuildWarRoom);
    EXPECT_TRUE(Screen().PlayerIsTeamA());
    EXPECT_EQ(ui.Read(Format("{0}/teamAMembers", Map)), std::to_string(War().Tile(66).NumOfForces()));
    EXPECT_EQ(ui.Read(Format("{0}/teamBMembers", Map)), std::to_string(War().Tile(24).NumOfForces()));
    EXPECT_EQ(ui.Read(Format("{0}/battleStrength", Map)), "1,000/1,000");
    EXPECT_EQ(Screen().FigurePosition(), WarMap::CellCentre(WarMap::TileBaseA));
    EXPECT_FALSE(ui.Shows(Format("{0}/countdownPanel", Map))) << "the war has begun";
    ui.Shot("war/map");
}

TEST_F(WarMapJourney, TheSelectedFigureMovesToANeighbourAndGlidesThere)
{
    EnterGuildWar();
    TapCell(WarMap::TileBaseA);
    ASSERT_TRUE(Screen().IsPlayerSelected());
    ui.TapAt(CellPoint(53));
    // Every frame of the way the figure stands between the two cells, never beyond them.
    const Vector2 from = WarMap::CellCentre(WarMap::TileBaseA), to = WarMap::CellCentre(53);
    int between = 0;
    for (int frame = 0; frame < 60 && Screen().FigurePosition() != to; ++frame) {
        ui.Wait(0.02);
        const float y = Screen().FigurePosition().y;
        EXPECT_TRUE(y >= from.y && y <= to.y) << y;
        between += y > from.y && y < to.y;
    }
    EXPECT_EQ(LastSent(Command::LmcMove, 2), (std::vector<int>{GuildWarRoom, 53}));
    EXPECT_EQ(Client().BattleData().LMC_Position(), 53);
    EXPECT_EQ(Screen().FigurePosition(), to);
    EXPECT_GE(between, 3) << "it glides rather than jumps";

    // Before the lock is over a move is a skip, priced after a move in turns or cash.
    TapCell(40);
    ui.WaitFor("GuildWarSkipMoveUI");
    EXPECT_EQ(ui.Read("GuildWarSkipMoveUI/costResource/amount"), "30");
    TapToLeave("GuildWarSkipMoveUI");
}

TEST_F(WarMapJourney, ATapOffTheGridOrOnACampIsIgnored)
{
    EnterGuildWar();
    const size_t tilesAsked = server.Received(Command::LmcTile).size();
    // Right of the last column and below the last row: rounding alone would make them cells 52 and -7.
    Screen().TapMap({WarMap::CellSize * 6.5f + 1, 0});
    Screen().TapMap({0, -WarMap::CellSize * 3.5f - 1});
    TapCell(65);
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::LmcTile).size(), tilesAsked);
    EXPECT_FALSE(ui.Shows("BattleTileEnemyUI"));

    TapCell(44);
    ui.WaitFor("BattleTileEnemyUI");
    EXPECT_EQ(server.Received(Command::LmcTile).back().getInt(2), 44);
    EXPECT_THAT(ui.Read("BattleTileEnemyUI/tileName"), testing::HasSubstr("(D6)"));
    ui.Shot("war/tile-enemy");
    TapToLeave("BattleTileEnemyUI");

    TapCell(45);
    ui.WaitFor("BattleTileBossUI");
    EXPECT_THAT(ui.Read("BattleTileBossUI/tileName"), testing::HasSubstr("(D7)"));
    ui.Shot("war/tile-boss");
    TapToLeave("BattleTileBossUI");
}

TEST_F(WarMapJourney, PushesOfTheOtherPlayersRedrawTheMapAndItsScore)
{
    EnterGuildWar();
    const int before = War().DataVersion();
    ui.Wait(10);
    EXPECT_GT(War().DataVersion(), before);
    EXPECT_EQ(ui.Read(Format("{0}/winPoints", Map)),
              std::to_string(std::max(War().TeamAPoints(), War().TeamBPoints())));
}

} // namespace
} // namespace velmor
