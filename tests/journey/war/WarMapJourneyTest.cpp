/*
 * Plays the war map through its real screen against the sandbox server: entering from the home
 * timers, moving, skipping the lock, opening tiles, fighting, setting up heroes and the end of the
 * war. The tests act by taps, by pushes or by editing the sandbox role, then compare the screen,
 * the client's models and the requests the server received. Most start with EnterGuildWar, and the
 * helpers that reach the map need it to have run. Timing matters: many checks wait for a push, a
 * frame or a server second before they read.
 */
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/text/TextData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TileField.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/ui/StringHelper.h"
#include "journey/war/WarRoomsJourney.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/war/WarFormulas.h"
#include "state/rules/war/WarMapGeometry.h"

namespace velmor {
namespace {

// The screen's name, and also the root of the paths that Format builds below.
constexpr const char* Map = "GuildWarBattleUI";
constexpr int GuildWarRoom = 7;

/// The sandbox guild's war, a minute old, with the player in side A's camp on cell 66; the sides hold the cells
/// around their camps, and garrisons the rest.
class WarMapJourney : public WarRoomsJourney {
protected:
    // Waits for the state first and then for the screen, as the state may change before the map
    // has been built; the last half second lets it settle.
    void EnterGuildWar()
    {
        EnterHome();
        ui.Tap("HomeWarTimers/guildWarTimer");
        WaitForState(GameState::GuildWar);
        ui.WaitFor(Map);
        ui.Wait(0.5);
    }

    // Looks the screen up at each call, so it may only be used while the map is open.
    GuildWarBattleUI& Screen() { return ui.Find(Map).Get<GuildWarBattleUI>(); }

    // Turns a cell into a screen point. The scale comes from the map's width alone and serves both
    // axes; the added half aims at the cell's middle. Column 1 therefore lies 1.5 / Columns of the
    // width from the left edge. Rows are counted from the origin.y + size.y edge, hence the
    // subtraction.
    Vector2 CellPoint(int cellId)
    {
        const Rect map = ui.Find(Format("{0}/mapRect", Map)).ScreenRect();
        const float unit = map.size.x / (WarMap::Columns * WarMap::CellSize);
        const float x = (static_cast<float>(WarMap::Column(cellId)) + 0.5f) * WarMap::CellSize * unit;
        const float y = (static_cast<float>(WarMap::Row(cellId)) + 0.5f) * WarMap::CellSize * unit;
        return {map.origin.x + x, map.origin.y + map.size.y - y};
    }

    // Goes through real input at a screen point, unlike Screen().TapMap, which takes map
    // coordinates and can therefore also aim outside the grid.
    void TapCell(int cellId)
    {
        ui.TapAt(CellPoint(cellId));
        ui.Wait(0.3);
    }

    // Follows the session's current model at each call; the war must have been entered, since the
    // pointer is dereferenced unchecked.
    const GuildWarMapModel& War() { return *PlayerSession::Current().Wars().GuildBattleData; }
};

TEST_F(WarMapJourney, TheHomeTimerOpensTheWarOnItsMapWithBothCampsAndTheScore)
{
    EnterGuildWar();
    const std::vector<MsgDecode> fetches = server.Received(Command::LmcMap);
    // Stops here when nothing was fetched, because back() on an empty vector is undefined.
    ASSERT_FALSE(fetches.empty());
    EXPECT_EQ(fetches.back().getInt(0), 0) << "a fresh map asks for everything";
    EXPECT_EQ(fetches.back().getInt(1), GuildWarRoom);
    EXPECT_TRUE(Screen().PlayerIsTeamA());
    // The two member counts are the forces standing on the camps' own cells, 66 for side A and 24
    // for side B.
    EXPECT_EQ(ui.Read(Format("{0}/teamAMembers", Map)), std::to_string(War().Tile(66).NumOfForces()));
    EXPECT_EQ(ui.Read(Format("{0}/teamBMembers", Map)), std::to_string(War().Tile(24).NumOfForces()));
    EXPECT_EQ(ui.Read(Format("{0}/battleStrength", Map)), "1,000/1,000");
    EXPECT_EQ(Screen().FigurePosition(), WarMap::CellCentre(WarMap::TileBaseA));
    EXPECT_FALSE(ui.Shows(Format("{0}/countdownPanel", Map))) << "the war has begun";
    ui.Shot("war/map");
}

TEST_F(WarMapJourney, TheFrontierMatchIsPlayedFromSideBUnderKingdomBanners)
{
    EnterHome();
    ui.Tap("HomeWarTimers/tdcTimer");
    WaitForState(GameState::DovavOzuWar);
    ui.WaitFor(Map);
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::TdcMap).back().getInt(0), 0);
    EXPECT_FALSE(Screen().PlayerIsTeamA());
    EXPECT_EQ(Screen().FigurePosition(), WarMap::CellCentre(WarMap::TileBaseB));
    EXPECT_EQ(Image(ui.Find(Format("{0}/teamAIcon", Map))).GetSprite().name, "kingdom/2");
    EXPECT_EQ(Image(ui.Find(Format("{0}/teamBIcon", Map))).GetSprite().name, "kingdom/5");
    ui.Shot("war/frontier");

    // Side B's first step leaves its camp to the left.
    Screen().TapMap(WarMap::CellCentre(WarMap::TileBaseB));
    // The first tap, on the figure's own cell, selects it, and this one on the neighbouring cell
    // sends it there.
    Screen().TapMap(WarMap::CellCentre(23));
    ui.Wait(1);
    EXPECT_EQ(LastSent(Command::TdcMove, 2), (std::vector<int>{3, 23}));
    EXPECT_EQ(Client().BattleData().TDCData().Position(), 23);
    TapToLeave(Map);
    WaitForState(GameState::Home);
}

TEST_F(WarMapJourney, AWatcherHasNoFigureNoArrowsAndActsOnNothing)
{
    // Done before the war is entered, so that the first map the client receives already marks the
    // player as a watcher.
    server.EditNewRoles([](sandbox::Role& role) { role.Wars.Edit().Guild.Player.ViewOnly = true; });
    EnterGuildWar();
    EXPECT_FALSE(ui.Shows(Format("{0}/objCurrentPosition", Map)));
    EXPECT_FALSE(ui.Shows(Format("{0}/arrowUp", Map)));
    ui.Tap(Format("{0}/btnNhanSam", Map));
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::WarWatcherCannotAct)));
    TapToLeave("MessageUI", "buttonConfirm");
    // The refusal comes from the client itself: no request may have left for the server.
    EXPECT_TRUE(server.Received(Command::LmcUseItem).empty());
}

TEST_F(WarMapJourney, AnAimedItemRingsEachOfItsTargetsOnItsOwnCell)
{
    EnterGuildWar();
    // Field 5 maps a cell to its values, with the owner second and the forces fourth, so cell 44
    // now has owner 1 and three forces. That gives the item a target known in advance.
    server.Push(Command::LmcMap, FBEncode().addObject(0, FBEncode().addMapArrayInt(5, {{44, {44, 1, 0, 3, 0, 0}}})));
    ui.Wait(0.5);
    ui.Tap(Format("{0}/btnThanHanh", Map));
    ui.Step();
    EXPECT_TRUE(Screen().HighlightedCells().contains(44));
    // Without this the loop below would pass on an empty set.
    ASSERT_FALSE(Screen().HighlightedCells().empty());
    for (const int cellId : Screen().HighlightedCells()) {
        const GuildWarMapCell& cell = Screen().Cell(cellId);
        ASSERT_TRUE(cell.ShowsTarget()) << "cell " << cellId;
        // The rings lie over the garrisons' pills, apart from the cells.
        const Rect ring = cell.TargetPart().ScreenRect();
        const Rect place = cell.GetNode().ScreenRect();
        // Compared on screen, because the ring and its cell do not share a parent, and a wrong
        // offset would only show there.
        EXPECT_EQ(ring.origin, place.origin) << "cell " << cellId;
        EXPECT_EQ(ring.size, place.size) << "cell " << cellId;
    }
}

TEST_F(WarMapJourney, TheSelectedFigureMovesToANeighbourAndGlidesThere)
{
    EnterGuildWar();
    TapCell(WarMap::TileBaseA);
    ASSERT_TRUE(Screen().IsPlayerSelected());
    // Tapped directly rather than through TapCell, whose wait of 0.3 seconds would miss the start
    // of the glide.
    ui.TapAt(CellPoint(53));
    // Every frame of the way the figure stands between the two cells, never beyond them.
    const Vector2 from = WarMap::CellCentre(WarMap::TileBaseA), to = WarMap::CellCentre(53);
    int between = 0;
    // Gives the figure at most 60 waits of 0.02 seconds, 1.2 seconds in all, and stops as soon as
    // it arrives.
    for (int frame = 0; frame < 60 && Screen().FigurePosition() != to; ++frame) {
        ui.Wait(0.02);
        const float y = Screen().FigurePosition().y;
        // Height alone is enough to follow, since cells 66 and 53 lie in one column, a full row of
        // 13 apart.
        EXPECT_TRUE(y >= from.y && y <= to.y) << y;
        // Adds one for each frame strictly between the two cells; a jump from start to goal would
        // leave it at zero.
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

TEST_F(WarMapJourney, AtTheLocksEndTheSkipDialogPaysForNothingAndClosesWithTheServersSecond)
{
    EnterGuildWar();
    // The server's second turns half way through the frame clock's, as it does on a device whose frames began
    // mid-second.
    services.Clock().Advance(0.5);
    TapCell(WarMap::TileBaseA);
    TapCell(53);
    const std::int64_t lockTo = Client().BattleData().LMC_LockTo();
    // The test needs a lock that is still running; otherwise the skip below would be negative.
    ASSERT_GT(lockTo, Client().ServerNow());
    // Stops a second and a half short of the end. With 60 seconds left it skips 58.5, and the wait
    // below covers the rest in small steps, so the single second in which both times are equal is
    // not jumped over.
    ui.Skip(static_cast<double>(lockTo - Client().ServerNow()) - 1.5);
    ui.WaitUntil([&] { return Client().ServerNow() == lockTo; }, "the lock's last second");

    TapCell(40);
    ui.WaitFor("GuildWarSkipMoveUI");
    // Nothing remains on the timer, yet the dialog is still open: the lock holds through the
    // second lockTo and ends only when the server's time is past it.
    EXPECT_EQ(ui.Read("GuildWarSkipMoveUI/textTimer"), "00:00");
    const size_t moves = server.Received(Command::LmcMove).size();
    ui.Tap("GuildWarSkipMoveUI/buttonResource");
    ui.Tap("GuildWarSkipMoveUI/buttonCash");
    // A few frames, so that a request wrongly caused by either button would have been sent before
    // the count is compared.
    ui.Step(3);
    EXPECT_EQ(server.Received(Command::LmcMove).size(), moves) << "nothing is left to pay for";

    ui.WaitUntil([&] { return Client().ServerNow() > lockTo; }, "the lock's end");
    ui.Step(2);
    EXPECT_FALSE(ui.Shows("GuildWarSkipMoveUI")) << "it closes with the server's second";
    EXPECT_FALSE(ui.Shows(Format("{0}/waitPanel", Map))) << "the map's own wait ends with it";
}

TEST_F(WarMapJourney, ATapOffTheGridOrOnACampIsIgnored)
{
    EnterGuildWar();
    // The baseline: the ignored taps must not add a single tile request to it.
    const size_t tilesAsked = server.Received(Command::LmcTile).size();
    // Right of the last column and below the last row: rounding alone would make them cells 52 and -7.
    Screen().TapMap({WarMap::CellSize * 6.5f + 1, 0});
    Screen().TapMap({0, -WarMap::CellSize * 3.5f - 1});
    TapCell(65);
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::LmcTile).size(), tilesAsked);
    EXPECT_FALSE(ui.Shows("BattleTileEnemyUI"));

    // The counterpart to the ignored taps: an ordinary cell does send a request and open its
    // pop-up.
    TapCell(44);
    ui.WaitFor("BattleTileEnemyUI");
    EXPECT_EQ(server.Received(Command::LmcTile).back().getInt(2), 44);
    // Cell 44 is 3 * 13 + 5, so it lies in the fourth row, D, and the sixth column.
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
    // Long enough for the sandbox's other players to act and for their pushes to arrive.
    ui.Wait(10);
    EXPECT_GT(War().DataVersion(), before);
    // The screen shows the score of whichever side leads.
    EXPECT_EQ(ui.Read(Format("{0}/winPoints", Map)),
              std::to_string(std::max(War().TeamAPoints(), War().TeamBPoints())));
}

TEST_F(WarMapJourney, ACellThatFallsBackToNobodyLosesItsHoldersLook)
{
    EnterGuildWar();
    const GuildWarMapCell& shown = Screen().Cell(44);
    const TileField& ground = Screen().Ground();
    // Sends cell 44 with a given owner and number of forces and then waits; a shorter wait lets a
    // test look at the change half way.
    const auto pushCell = [&](int owner, int forces, float wait = 0.5f) {
        server.Push(Command::LmcMap,
                    FBEncode().addObject(0, FBEncode().addMapArrayInt(5, {{44, {44, owner, 0, forces, 0, 0}}})));
        ui.Wait(wait);
    };
    pushCell(2, 4);
    EXPECT_EQ(ground.Look(44), 2);
    // Kept as the full strength of the enemy's colour, against which the fading one is measured.
    const float enemyTint = ground.Tint(44).a;
    EXPECT_GT(enemyTint, 0);
    EXPECT_EQ(Label(shown.HolderPart().FindNode("numOccupied")).GetText(), "4");
    // The short wait catches the fade under way, when the tint must lie between nothing and the
    // enemy's full strength.
    pushCell(0, 0, 0.2f);
    EXPECT_TRUE(ground.Fading(44)) << "the change of colour is seen";
    EXPECT_GT(ground.Tint(44).a, 0);
    EXPECT_LT(ground.Tint(44).a, enemyTint);
    ui.Wait(0.5);
    EXPECT_FALSE(ground.Fading(44));
    EXPECT_EQ(ground.Tint(44).a, 0);
    EXPECT_EQ(ground.Look(44), 0) << "no longer drawn as the enemy's";
    // The holder's part is hidden here, not gone; a cell that nobody has held since the map opened
    // has no such part at all, as the next test checks.
    EXPECT_FALSE(shown.HolderPart().IsActive());
    EXPECT_EQ(shown.Garrison(), "");
    // Forces without an owner are written as the cell's garrison, not on a holder's part.
    pushCell(0, 2);
    EXPECT_EQ(shown.Garrison(), "2") << "a garrison again";
}

TEST_F(WarMapJourney, TheMapOpensWithOnlyThePartsItsCellsShow)
{
    EnterGuildWar();
    // Both are counted so that the test fails if the sandbox map holds no owned cell or no
    // garrison, in which case half of the checks would prove nothing.
    int held = 0;
    int garrisoned = 0;
    for (int cellId = 0; cellId < WarMap::CellCount; ++cellId) {
        // The bosses' strongholds draw their boss instead.
        constexpr int BigBoss = 4;
        constexpr int SmallBoss = 5;
        const TileInfo* info = TileInfo::Find(cellId);
        // Find may return null for a cell without an entry, so info is tested before its Type is
        // read; such a cell is still checked below.
        if (WarMap::IsCellBase(cellId) || (info && (info->Type == BigBoss || info->Type == SmallBoss)))
            continue;
        const GuildWarMapTileBrief& tile = War().Tile(cellId);
        const bool holds = tile.Owner() == WarSide::A || tile.Owner() == WarSide::B;
        // Forces on an owned cell belong to its holder, so only an ownerless cell with forces
        // counts as garrisoned.
        const bool garrison = !holds && tile.NumOfForces() > 0;
        held += holds;
        garrisoned += garrison;
        const GuildWarMapCell& cell = Screen().Cell(cellId);
        // Converted to bool, an absent part is false: the cell must not have built one that it
        // does not need.
        EXPECT_EQ(static_cast<bool>(cell.HolderPart()), holds) << "cell " << cellId;
        EXPECT_EQ(cell.Garrison(), garrison ? std::to_string(tile.NumOfForces()) : "") << "cell " << cellId;
        EXPECT_FALSE(cell.ShowsTarget()) << "cell " << cellId;
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(garrisoned, 0);
}

TEST_F(WarMapJourney, TheCampSetsUpTheWarsHeroesAndSendsTheStoredForceWithTheEditedTroops)
{
    EnterGuildWar();
    const BattleModel& battle = Client().BattleData();
    const int standing = battle.GuildWarForce().GetTroop(0)->HeroId();
    constexpr int Brought = 26;
    // More than two heroes at home, so that a list of exactly two can only come from the war.
    ASSERT_GT(Client().UserHeroes().Heroes().Count(), 2);
    // Two of the player's heroes come to this war, the one standing on its first base among them.
    Edit([standing](sandbox::Role& role) { role.WarHeroIds = {{standing, Brought}}; });
    // The edit is made on the server's side, and the client learns of it a little later.
    ui.WaitUntil([&] { return battle.GuildWarHeroes().Count() == 2; }, "the war's two heroes");
    // Taken before the dialog opens, so that any write into the battle model during the refused
    // attempt would show.
    const int version = battle.Version();
    TapToOpen(Format("{0}/btnSetupTeam", Map), "SetupFightingBaseUI");
    std::vector<std::string> offered;
    // Counts all cells but reads a name only where it is shown, which leaves out cells that are
    // present but hidden.
    for (size_t cell = 0; cell < ui.FindAll("heroSelectList/HeroSelectCell").size(); ++cell)
        if (const std::string name = Format("heroSelectList/HeroSelectCell[{0}]/heroName", cell); ui.Shows(name))
            offered.push_back(ui.Read(name));
    EXPECT_THAT(offered, testing::UnorderedElementsAre(HeroInfo::Get(standing).Name, HeroInfo::Get(Brought).Name))
        << "the war's heroes, not the home's";
    // Tabs count from zero, so tab1 is the second base.
    ui.Tap("SetupFightingBaseUI/tab1");
    ui.WaitUntil([&] { return ui.Read("SetupFightingBaseUI/baseName") == "Base #2"; }, "the second base");
    // The hero on the first base is passed as the one to avoid; with two heroes in this war, that
    // leaves Brought for the second.
    PickFreeHero(standing);
    TapToOpen("fightingPage/buttonSoldier", "FightingSelectSoldierUI");
    TapToLeave("FightingSelectSoldierUI", "FightingSelectSoldierCell[0]");
    ui.Slide("inputSoldiers/slider", 1.f);

    // Refuses a single request, so the first confirm fails and the second goes through.
    server.RefuseNext(1, "Not now.");
    ui.Tap("SetupFightingBaseUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("SetupFightingBaseUI")) << "a refused set-up stays open";
    EXPECT_EQ(battle.Version(), version) << "nothing was written into the player's force";

    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    const std::vector<MsgDecode> sent = server.Received(Command::LmcSetupBattleForce);
    // The refused attempt and the accepted one, which have to carry the same force.
    ASSERT_EQ(sent.size(), 2u);
    // The stored troop on the first base, the edited one on the second, and no base the player left empty.
    for (const MsgDecode& request : sent) {
        EXPECT_EQ(request.getInt(6), GuildWarRoom);
        EXPECT_EQ(request.getArrayInt(0), (std::vector{1, 6, 2, 300, 0, 0, 0}));
        // The array for the second base begins with 26, the id of Brought.
        EXPECT_EQ(request.getArrayInt(1), (std::vector{26, 20, 2, 1670, 0, 0, 0}));
        EXPECT_TRUE(request.getArrayInt(2).empty());
    }
    EXPECT_FALSE(ui.Shows("SetupFightingBaseUI"));
    EXPECT_EQ(battle.GuildWarForce().GetTroop(1)->HeroId(), Brought) << "kept as the server took it";
}

TEST_F(WarMapJourney, ABossPopUpShownAgainKeepsItsBarAndItsRewardsAsTheyAre)
{
    EnterGuildWar();
    // Sets the maximum along with the present strength, so the share is known: 250 of 1000 is a
    // quarter.
    const auto wound = [&](int strength) {
        Edit([strength](sandbox::Role& role) {
            sandbox::WarMapTile& boss = role.Wars.Edit().Guild.Tiles[45];
            boss.MaxNpcStrong = 1000;
            boss.NpcStrong = strength;
        });
    };
    // Opens the boss's pop-up, measures its bar and counts its reward cells, then closes it, so
    // that each call is a complete showing.
    const auto open = [&] {
        Screen().TapMap(WarMap::CellCentre(45));
        ui.WaitFor("BattleTileBossUI");
        const float width = ui.Find("BattleTileBossUI/rectStrong").Size().x;
        const size_t rewards = ui.FindAll("BattleTileBossUI/InventoryItemCell").size();
        TapToLeave("BattleTileBossUI");
        return std::pair{width, rewards};
    };
    wound(1000);
    const auto full = open();
    EXPECT_GT(full.first, 0.f);
    EXPECT_GT(full.second, 0u);
    // A wounded boss, shown twice: the bar is its share of the full width each time.
    wound(250);
    const auto first = open();
    EXPECT_FLOAT_EQ(first.first, full.first / 4);
    EXPECT_EQ(first.second, full.second);
    // A third showing with nothing changed in between. A bar scaled from its last width, or cells
    // added to the old ones, would differ here.
    EXPECT_EQ(open(), first) << "neither a shorter bar nor more reward cells";
}

TEST_F(WarMapJourney, AFightPaysMeritAndAFallIsRebornForCashAtOnce)
{
    constexpr int Held = 67; // right of side A's camp
    EnterGuildWar();
    const BattleModel& battle = Client().BattleData();
    const int merit = battle.LMC_CongHuan();
    // A force of one soldier a troop against a held cell: a lost fight.
    Edit([](sandbox::Role& role) {
        // Both the deployed and the remaining number go down to one, for every troop in the role's
        // defence.
        for (auto& [base, troop] : role.Defence)
            troop[PackTroopParams::DEPLOYED_NUMBER] = troop[PackTroopParams::REMAIN_NUMBER] = 1;
        sandbox::WarMapTile& tile = role.Wars.Edit().Guild.Tiles[Held];
        tile.Owner = 2;
        tile.Forces = 3;
    });
    TapCell(WarMap::TileBaseA);
    TapCell(Held);
    ui.WaitFor("BattleRewardUI/buttonExit", 20);
    ui.Tap("BattleRewardUI/buttonExit");
    ui.WaitUntilGone("BattleRewardUI", 10);
    EXPECT_GT(battle.LMC_CongHuan(), merit) << "the fight's merit reached the client";
    // An assertion, since the rebirth prices below make sense only if the force has fallen.
    ASSERT_EQ(battle.LMC_LastAction(), 0) << "the force fell";
    EXPECT_EQ(battle.LMC_Position(), WarMap::TileBaseA);
    EXPECT_TRUE(ui.Shows(Format("{0}/waitPanel", Map)));

    // Reborn at once: the prices of the time of death, in gold or in cash.
    const std::int64_t since = battle.LMC_DiedAt() - War().StartAt();
    // Read before paying, for the check of what is left.
    const std::int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    const int price = DataHelper::LMC_CostRebornCash(since);
    // The figure may still be selected from before the fight, and it is tapped only if it is not.
    if (!Screen().IsPlayerSelected())
        TapCell(WarMap::TileBaseA);
    TapCell(53);
    ui.WaitFor("GuildWarSkipMoveUI");
    EXPECT_EQ(ui.Read("GuildWarSkipMoveUI/costResource/amount"),
              StringHelper::FormatNumber(DataHelper::LMC_CostRebornGold(since)));
    EXPECT_EQ(ui.Read("GuildWarSkipMoveUI/costCash"), std::to_string(price));
    ui.Shot("war/reborn");
    ui.Tap("GuildWarSkipMoveUI/buttonCash");
    ui.WaitUntilGone("GuildWarSkipMoveUI", 10);
    // The last move, because the one that led into the fight was sent by the same command.
    const MsgDecode sent = server.Received(Command::LmcMove).back();
    EXPECT_EQ(sent.getInt(1), 53);
    EXPECT_TRUE(sent.getBoolean(2));
    // The client sends the price it showed, and the same amount must leave the player's cash.
    EXPECT_EQ(sent.getInt(3), price);
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - price);
    EXPECT_EQ(battle.LMC_Position(), 53);
}

TEST_F(WarMapJourney, TheWarEndsAtItsTimeWithItsRewardAndLeavesTheMap)
{
    EnterGuildWar();
    // Counted beforehand, because the reward is checked as a difference: three more of item 65 for
    // a win, one for a loss.
    const int held = Client().Inventory().GetItemCount(65);
    const std::int64_t end = Client().ServerNow() + 12;
    // The next push brings the new end to the map.
    Edit([end](sandbox::Role& role) {
        sandbox::WarMap& war = role.Wars.Edit().Guild;
        war.StopAt = end;
        // Zero makes the sandbox's next step due at once, so the push with the new end follows
        // soon.
        war.NextStepAt = 0;
    });
    // The client must know the new end before it comes; otherwise the wait for the way home would
    // not be testing it.
    ui.WaitUntil([&] { return War().StopAt() == end; }, "the new end", 10);
    // Its end closes the map, and the reward waits on the home screen.
    ui.WaitUntil([&] { return Flow().States().CurrentState() == GameState::Home; }, "the way home", 30);
    EXPECT_FALSE(ui.Shows(Map));
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm", 30);
    ui.Wait(1);
    // Which side wins is not fixed, so the text on screen decides which reward is expected.
    const bool won = ui.ShowsText(TextData::getClientText(Text::AllianceWarWon));
    EXPECT_TRUE(won || ui.ShowsText(TextData::getClientText(Text::AllianceWarLost)));
    EXPECT_EQ(Client().Inventory().GetItemCount(65), held + (won ? 3 : 1)) << "the reward matches the outcome";
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
}

} // namespace
} // namespace velmor
