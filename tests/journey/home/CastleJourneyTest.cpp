/*
 * Drives the castle screen through taps, typing and moved clocks, and compares what it shows with
 * the client's model, the game rules and the commands the server received. The fixture's helpers
 * cover the shared route: home, a castle on the map, then a building or the relief dialog. Edit
 * changes the role behind the running screen, and a step or a wait lets the change be drawn before
 * it is read. Changes that a new role must start with are made before the home is entered.
 */
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "features/home/castles/CastleText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/player/GameModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/Spying.h"
#include "support/ScriptedDevice.h"
#include "support/ui/Journey.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/BuildingName.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;
using testing::ElementsAre;
using testing::HasSubstr;

// The castles of a new role in the first kingdom.
constexpr int Ironcrest = 1;
// These are castle ids, the keys of a role's Castles and Campaigns. Rows of the list are counted
// by position instead, so Thornwatch is castle 12 but row 3.
constexpr int Flintford = 6;
constexpr int Frostmere = 11;
constexpr int Thornwatch = 12;
// A hero's id, not a castle's; the hero test relies on this one holding no farm post at the start.
constexpr int IdleHero = 7;

class CastleJourney : public Journey {
protected:
    void EnterCastle(int castleId = Ironcrest)
    {
        // The home has to be up first, because the castle is entered by a tap on its map.
        EnterHome();
        TapCastleOnMap(castleId);
    }

    void TapCastleOnMap(int castleId)
    {
        // The map's nodes are named by the castle's type, so the id goes through the castle table
        // first. Waiting for the state keeps later reads from looking at the home.
        ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(castleId).Type));
        WaitForState(GameState::Castle);
    }

    static std::string Plot(int type) { return Format("CastleBuildingsDetail/plot{0}", type); }

    void OpenBuilding(int type)
    {
        // Works only for a building that opens its page. A tap that brings up a message instead,
        // as on the locked spy center, would leave the wait for the close button unmet.
        ui.Tap(Plot(type));
        ui.WaitFor("BuildingUI/buttonClose");
    }

    void OpenRelief(const std::string& screen)
    {
        // The same button exists on more than one screen, so the caller's prefix decides which is
        // tapped: the headquarters page or the town itself.
        ui.Tap(screen + "/btnPhatChan");
        ui.WaitFor("PhatChanUI/buttonConfirm");
    }

    std::vector<std::string> ListedCastles()
    {
        std::vector<std::string> names;
        // Names come back in row order, which lets a caller check the order as well as the
        // content.
        for (size_t row = 0; row < ui.FindAll("CastleSelectCell").size(); ++row)
            names.push_back(ui.Read(Format("CastleSelectCell[{0}]/castleName", row)));
        return names;
    }

    // The id must be one the client holds a castle for, since the result is dereferenced at once.
    // Callers fetch it again after an edit rather than keep the reference.
    const CastleModel& Castle(int castleId = Ironcrest) { return *Client().GetCastle(castleId); }
};

TEST(PopularityColor, RunsFromRedThroughOrangeToGreen)
{
    // Red holds up to 50, orange is reached at 75, green at 100 and beyond. 88 lies 13/25 of the
    // way from orange to green: red is 255 * 0.48 = 122 (7A), green is 165 + 90 * 0.52 = 211 (D3),
    // both with the fraction dropped.
    const std::pair<int, const char*> cases[] = {{0, "#FF0000"},  {50, "#FF0000"},  {75, "#FFA500"},
                                                 {88, "#7AD300"}, {100, "#00FF00"}, {120, "#00FF00"}};
    for (const auto& [popularity, color] : cases)
        EXPECT_EQ(UIHelper::ToRGBHex(UIHelper::PopularityColor(popularity)), color) << popularity;
}

TEST_F(CastleJourney, EveryBuildingOfTheCapitalOpens)
{
    EnterCastle();
    ui.Shot("home/castles/capital");
    // Building types count from 1, and the last one is included.
    for (int type = 1; type <= BuildingTypeCount; ++type) {
        const std::string name = UIHelper::BuildingName(type);
        // The expected level comes from the model, so the check holds whatever levels the role
        // starts with.
        EXPECT_EQ(ui.Read(Plot(type)), Format("{0} (Lv.{1})", name, Castle().LevelOf(BuildingType{type})));
        OpenBuilding(type);
        EXPECT_EQ(ui.Read("BuildingUI/textTitle"), name);
        ui.Shot(Format("home/castles/building-{0}", type));
        // The page has to be closed before the next turn of the loop, which taps a plot on the
        // town beneath.
        TapToLeave("BuildingUI");
    }
    ui.PressBack();
    WaitForState(GameState::Home);
}

TEST_F(CastleJourney, TheListLeadsToEachTownAndConquest)
{
    EnterCastle(Frostmere);
    EXPECT_THAT(ListedCastles(),
                ElementsAre("Ironcrest", "Flintford", "Frostmere", "Thornwatch", "Gullcliff", "Cinderkeep"));
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), "Frostmere");
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/popularity"), "68");
    EXPECT_TRUE(ui.Shows("CastleSelectCell[2]/bonusResource"));
    EXPECT_FALSE(ui.Shows("CastleSelectCell[0]/bonusResource"));
    // The ship factory's plot is missing here but present in the capital, which is checked further
    // down once row 0 is chosen.
    EXPECT_FALSE(ui.Shows(Plot(BuildingType::ShipFactory)));
    ui.Shot("home/castles/province");

    ui.Tap("specialResource");
    ui.WaitFor("SpecialResourceBuildingUI/bonus");
    EXPECT_EQ(ui.Read("SpecialResourceBuildingUI/bonus"), "Peasant output +50%");
    ui.Shot("home/castles/special-resource");
    TapToLeave("SpecialResourceBuildingUI");

    // Row 3 is still to be conquered, so the conquest field takes the place of the town's
    // buildings; the two are never to show together.
    ui.Tap("CastleSelectCell[3]");
    EXPECT_TRUE(ui.Shows("CastleInprogressDetail/'Thornwatch'"));
    EXPECT_FALSE(ui.Shows("CastleBuildingsDetail"));
    EXPECT_EQ(ui.FindAll("groupFighting").size(), 1u);
    ui.Shot("home/castles/conquest");

    Edit([](sandbox::Role& role) { role.Campaigns[Thornwatch] = 3; });
    // The edit changes the role only; the step gives the open field a frame to draw the three
    // beaten camps.
    ui.Step();
    EXPECT_EQ(ui.FindAll("CampaignForceTroop/occupied").size(), 3u);

    // The conquest ends while it is looked at: the row becomes a town, and stays chosen.
    Edit([](sandbox::Role& role) { role.Castles[Thornwatch] = role.Castles[Flintford]; });
    ui.Step();
    // The town was copied from Flintford, yet the title must read Thornwatch: the name goes with
    // the castle's id, not with the copied contents. Six rows mean that the town replaced its
    // conquest row and did not add another.
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), "Thornwatch");
    EXPECT_EQ(ListedCastles().size(), 6u);

    ui.Tap("CastleSelectCell[0]");
    EXPECT_TRUE(ui.Shows(Plot(BuildingType::ShipFactory)));
    EXPECT_FALSE(ui.Shows("specialResource"));

    ui.Tap("CastleUI/buttonClose");
    WaitForState(GameState::Home);
    // Ironcrest was the last castle chosen in the list, so this shows that the castle tapped on
    // the map wins over the earlier choice.
    TapCastleOnMap(Flintford);
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), "Flintford");
}

// The conquest field is made once and then shows whichever castle to conquer is chosen, with what was pushed while
// it was hidden, its attack included.
TEST_F(CastleJourney, TheConquestFieldFollowsEachCastleToConquerChosen)
{
    // Starting in a town means that the first tap on row 3 is what brings the conquest field up.
    EnterCastle();
    ui.Tap("CastleSelectCell[3]");
    EXPECT_TRUE(ui.Shows("CastleInprogressDetail/'Thornwatch'"));
    ui.Tap("CastleSelectCell[0]");
    EXPECT_FALSE(ui.Shows("CastleInprogressDetail"));
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), "Ironcrest");
    // Pushed while Ironcrest's town is on show, so the three camps can be right only if the field
    // catches up when it is shown again.
    Edit([](sandbox::Role& role) { role.Campaigns[Thornwatch] = 3; });
    ui.Step();
    ui.Tap("CastleSelectCell[3]");
    EXPECT_EQ(ui.FindAll("CampaignForceTroop/occupied").size(), 3u);
    ui.Tap("CastleSelectCell[5]");
    EXPECT_TRUE(ui.Shows("CastleInprogressDetail/'Cinderkeep'"));
    EXPECT_FALSE(ui.Shows("CastleBuildingsDetail"));
    // The attack is opened after the field has moved from Thornwatch to Cinderkeep; the map's name
    // shows which of the two the attack was bound to.
    TapToOpen("CastleInprogressDetail/troop", "SetupAttackUI");
    EXPECT_EQ(ui.Read("SetupAttackUI/mapName"), "Cinderkeep");
}

TEST_F(CastleJourney, TheMusicFollowsTheChosenCastle)
{
    EnterCastle(Thornwatch);
    // A reference, so that later reads see what has been played since.
    const std::vector<std::string>& played = services.Audio().Channels.at(0)->Played;
    const auto waitForTheme = [&](const std::string& theme) {
        // The test for an empty list has to come first, as back() on an empty vector is undefined.
        // Only the end of the name is compared.
        ui.WaitUntil([&] { return !played.empty() && played.back().ends_with(theme); }, theme);
    };
    waitForTheme("campaign");
    ui.Tap("CastleSelectCell[0]");
    // Read without a wait: the town's opening sound is the latest for a moment only, and the
    // castle theme then takes its place.
    EXPECT_THAT(played.back(), testing::ContainsRegex("hammers|birds|horn"));
    waitForTheme("castle");

    // Neither news of the castle nor a second tap on its row sounds again.
    const size_t sounds = played.size();
    // The count is taken after the theme has begun. Taken earlier, it would include the theme's
    // own start as a new sound.
    Edit([](sandbox::Role& role) { role.Castles[Ironcrest].Popularity = 50; });
    ui.Tap("CastleSelectCell[0]");
    EXPECT_EQ(played.size(), sounds);

    ui.Tap("CastleSelectCell[3]");
    waitForTheme("campaign");
}

TEST_F(CastleJourney, AnUnknownCastleSelectsTheFirstRow)
{
    EnterHome();
    // The state is shown directly, with no castle tapped on the map, so the screen has to fall
    // back on a choice of its own.
    Flow().States().ShowGameState(GameState::Castle);
    WaitForState(GameState::Castle);
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), "Ironcrest");
}

TEST_F(CastleJourney, AnUpgradeCountsDownOnItsPlotAndInTheList)
{
    EnterCastle(Flintford);
    const std::string workshop = Plot(BuildingType::Workshop);
    const std::string before = ui.Read(workshop + "/timer");
    ui.Wait(2);
    // The times are compared as text, which puts them in the right order only while both have the
    // same width, as 39:58 sorts before 40:00.
    EXPECT_LT(ui.Read(workshop + "/timer"), before);
    // Both countdowns are read with no time passing between them, so they must agree to the
    // second.
    EXPECT_EQ(ui.Read("CastleSelectCell[1]/groupTimer"), ui.Read(workshop + "/timer"));
    // The row shows either its timer or its level; the level is back once the upgrade has ended.
    EXPECT_FALSE(ui.Shows("CastleSelectCell[1]/castleLevel"));
    EXPECT_FALSE(ui.Shows("btnPhatChan"));
    ui.Shot("home/castles/upgrading");

    ui.Skip(45 * 60);
    ui.WaitUntil([&] { return ui.Read(workshop) == "Workshop (Lv.5)"; }, "the next level");
    EXPECT_EQ(ui.Read("CastleSelectCell[1]/castleLevel"), "5");
}

TEST_F(CastleJourney, AnUpgradeStartedWhileTheTownShowsCountsDownOnItsPlotAndInTheList)
{
    EnterCastle();
    const std::string farm = Plot(BuildingType::Farm);
    EXPECT_FALSE(ui.Shows(farm + "/timer"));
    EXPECT_FALSE(ui.Shows("CastleSelectCell[0]/groupTimer"));
    // The end is worked out when the lambda is made, from the client's view of the server's clock,
    // 600 seconds ahead.
    Edit([end = Client().ServerNow() + 600](sandbox::Role& role) {
        role.Castles[Ironcrest].Buildings[static_cast<int>(BuildingType::Farm)].UpgradeEndsAt = end;
    });
    ui.Step();
    EXPECT_TRUE(ui.Shows(farm + "/timer"));
    EXPECT_TRUE(ui.Shows("CastleSelectCell[0]/groupTimer"));
    EXPECT_EQ(ui.Read("CastleSelectCell[0]/groupTimer"), ui.Read(farm + "/timer"));
    // One second past the end, so that the check does not rest on how the last second is treated.
    ui.Skip(601);
    ui.Step();
    EXPECT_FALSE(ui.Shows(farm + "/timer"));
    EXPECT_FALSE(ui.Shows("CastleSelectCell[0]/groupTimer"));
}

TEST_F(CastleJourney, AHeroPutInChargeWhileTheTownShowsAppearsOnItsPlotUntilDismissed)
{
    EnterCastle();
    const std::string farmHero = Plot(BuildingType::Farm) + "/groupHero";
    EXPECT_FALSE(ui.Shows(farmHero));
    int farmPost = 0;
    // Looks the farm's post up in the table instead of fixing its id here. If several matched, the
    // last would be kept; 0 means that none did, and the assertion then stops the test.
    for (const FuncInfo& post : FuncInfo::All())
        if (post.Building == BuildingType::Farm)
            farmPost = post.id;
    ASSERT_NE(farmPost, 0);
    Edit([farmPost](sandbox::Role& role) { role.GetHero(IdleHero).Holds = {farmPost, Ironcrest, 0}; });
    ui.Step();
    EXPECT_TRUE(ui.Shows(farmHero));
    EXPECT_EQ(Image(ui.Find(farmHero + "/picture")).GetSprite(), UIHelper::GetHeroIcon(IdleHero));
    // Emptying the record takes the hero off the post, and the plot must drop the picture while
    // the town stays open.
    Edit([](sandbox::Role& role) { role.GetHero(IdleHero).Holds = {}; });
    ui.Step();
    EXPECT_FALSE(ui.Shows(farmHero));
}

TEST_F(CastleJourney, ABuildingWhoseWorkersHaveLeftIsNamedInRed)
{
    EnterCastle();
    // One label is kept through the edit, so the plot must rewrite its text in place. GetText is
    // used because the colour tags are part of what is checked.
    const Label farm(ui.Find(Plot(BuildingType::Farm) + "/nameBuilding"));
    EXPECT_EQ(farm.GetText(), "Farm (Lv.6)");
    Edit([](sandbox::Role& role) { role.Castles[Ironcrest].Population = 1'000; });
    ui.Step();
    EXPECT_EQ(farm.GetText(), "<color=#FF0000>Farm (Lv.6)</color>");
}

TEST_F(CastleJourney, ReliefRaisesPopularityAndProduction)
{
    EnterCastle(Frostmere);
    OpenBuilding(BuildingType::Headquarters);
    // Taken before the relief, because Castle() reads the live model and would give the new rate
    // afterwards.
    const std::int64_t goldBefore = DataHelper::GoldPerHour(Castle(Frostmere), Client());
    EXPECT_EQ(ui.Read("goldInc"), Format("+{0}/h", FormatNumber(goldBefore)));
    EXPECT_EQ(ui.Read("farmLand/amount"), "3,000");
    OpenRelief("TuongPhuUI");

    ui.Tap("HeroSelectCell[0]");
    // Frostmere starts at 68. Typing 500 is held at the ceiling of 100, x counts as no points at
    // all, and 10 gives 68 + 10 = 78.
    for (const auto& [typed, reached] : {std::pair{"500", "100"}, {"x", "68"}, {"10", "78"}}) {
        ui.Type("points/input", typed);
        EXPECT_EQ(ui.Read("morale"), reached) << typed;
        EXPECT_EQ(Label(ui.Find("PhatChanUI/morale")).GetText(), reached) << "written plain";
    }
    // Choosing another hero drops the points typed for the first one, which brings the forecast
    // back to 68.
    ui.Tap("HeroSelectCell[1]");
    EXPECT_EQ(ui.Read("morale"), "68");
    // The slider's far end stands for all the points still missing: 100 - 68 = 32, at one turn
    // each.
    ui.Slide("points/slider", 1);
    EXPECT_EQ(ui.Read("costTime/costAmount"), "32");
    ui.Shot("home/castles/relief");

    const int turnsBefore = Client().RealTurns();
    ui.Tap("PhatChanUI/buttonConfirm");
    // The dialog leaves only after a relief that went through, so the command and the turns can be
    // checked from here on.
    ui.WaitUntilGone("PhatChanUI");
    EXPECT_THAT(LastSent(Command::PhatChan, 2), ElementsAre(Frostmere, 32));
    EXPECT_EQ(Client().RealTurns(), turnsBefore - 32);

    ui.Step();
    const std::int64_t goldAfter = DataHelper::GoldPerHour(Castle(Frostmere), Client());
    EXPECT_GT(goldAfter, goldBefore);
    EXPECT_EQ(ui.Read("goldInc"), Format("+{0}/h", FormatNumber(goldAfter)));
    // At 100 there is nothing left to raise, so the button is gone.
    EXPECT_FALSE(ui.Shows("btnPhatChan"));
    TapToLeave("BuildingUI");
    EXPECT_EQ(ui.Read("CastleBuildingsDetail/popularity"), "100");
}

TEST_F(CastleJourney, ReliefThatIsRefusedOrUnaffordableKeepsTheDialog)
{
    EnterCastle();
    OpenRelief("CastleBuildingsDetail");
    ui.Tap("HeroSelectCell[0]");
    ui.Type("points/input", "5");
    // Has to be set before the confirm tap, as it applies to the next request.
    server.RefuseNext(7, "The granary is locked");
    ui.Tap("PhatChanUI/buttonConfirm");
    ui.Tap("MessageUI/'OK'");
    ui.WaitUntilGone("MessageUI");
    // The points typed are still in place after the refusal: 92 and 5 make 97.
    EXPECT_EQ(ui.Read("morale"), "97");

    for (const ResourceType lacking : {ResourceType::Food, ResourceType::Turn}) {
        Edit([lacking](sandbox::Role& role) {
            // The order of the two writes matters. Food is filled up first and the lacking
            // resource cut to 1 after it, so the first pass lacks food, and the second has its
            // food back and lacks turns only.
            role.Stock[ResourceType::Food] = 50'000;
            role.Stock[lacking] = 1;
        });
        ui.Tap("PhatChanUI/buttonConfirm");
        ui.Tap("MessageUI/'OK'");
        ui.WaitUntilGone("MessageUI");
    }
    // The one command is the refused one; the two attempts without means were stopped before
    // anything was sent.
    EXPECT_EQ(server.Received(Command::PhatChan).size(), 1u);
    EXPECT_EQ(ui.Read("morale"), "97");
}

TEST_F(CastleJourney, SettlersAreLetInAndThePopulationGrows)
{
    EnterCastle();
    Edit([](sandbox::Role& role) { role.Castles[Ironcrest].Population = 5'000; });
    EXPECT_TRUE(ui.Shows("objNotifyPopSupport"));
    OpenBuilding(BuildingType::House);
    EXPECT_EQ(ui.Read("supportPop"), "600 settlers are waiting at the gate");

    ui.Tap("buttonTakeSupport");
    ui.WaitUntilGone("supportGroup");
    EXPECT_EQ(server.Received(Command::TakePopSupport).at(0).getInt(0), Ironcrest);
    const std::string settled = ui.Read("currentPop");
    // 5,000 and the 600 settlers make 5,600. The prefix also accepts up to 5,609, for people born
    // while the answer was on its way.
    EXPECT_THAT(settled, testing::StartsWith("5,60"));
    ui.Skip(120);
    ui.Step();
    // Another comparison of texts, sound here because both figures have the same number of digits.
    EXPECT_GT(ui.Read("currentPop"), settled);

    TapToLeave("BuildingUI");
    EXPECT_FALSE(ui.Shows("objNotifyPopSupport"));
}

TEST_F(CastleJourney, WarehouseAndFactoryPagesFollowWhatWasOpened)
{
    EnterCastle();
    for (const auto& [row, castleId] : {std::pair{0, Ironcrest}, {2, Frostmere}}) {
        ui.Tap(Format("CastleSelectCell[{0}]", row));
        OpenBuilding(BuildingType::Warehouse);
        const std::int64_t capacity = DataHelper::WarehouseCapacityCastle(Castle(castleId), Client());
        const std::int64_t safe = DataHelper::WarehouseSafeCastle(Castle(castleId), Client());
        EXPECT_EQ(ui.Read("safeAmount"), "+" + FormatNumber(safe));
        // Each line shows how many pieces of a material fit, by whole division with the room one
        // piece takes: a capacity of 10,000 gives 10,000 twice, then 200 twice, 100, 50 and 20.
        // The line number moves on in the second check, so the two checks cannot change places.
        for (int line = 0; const int room : {1, 1, 50, 50, 100, 200, 500}) {
            EXPECT_EQ(ui.Read(Format("WarehouseUI/max[{0}]", line)), FormatNumber(capacity / room));
            EXPECT_EQ(ui.Read(Format("WarehouseUI/safe[{0}]", line++)), FormatNumber(safe / room));
        }
        TapToLeave("BuildingUI");
    }
    // Both plots are in Frostmere, the castle the loop above ended on. Opening one after the other
    // shows that the page does not keep the first one's equipment.
    for (const auto& [type, material] :
         {std::pair{BuildingType::ShieldFactory, "Shield"}, {BuildingType::ElephantFactory, "Elephant"}}) {
        OpenBuilding(type);
        EXPECT_THAT(ui.Read("equipName"), HasSubstr(material));
        TapToLeave("BuildingUI");
    }
}

TEST_F(CastleJourney, TheSpyCenterAsksForResearchAndThenTellsItsLevel)
{
    EnterCastle();
    static constexpr int Scouting = static_cast<int>(GameFeature::Scouting);
    Edit([](sandbox::Role& role) { role.LockedFeatures.insert(Scouting); });
    // OpenBuilding would not do here, as the locked building answers with a message and not with
    // its page.
    ui.Tap(Plot(BuildingType::SpyCenter));
    ui.Tap("MessageActionUI/'Go to Research'");
    TapToLeave("ResearchCategoriesUI");
    ui.WaitUntilGone("MessageActionUI");

    Edit([](sandbox::Role& role) { role.LockedFeatures.erase(Scouting); });
    OpenBuilding(BuildingType::SpyCenter);
    const int level = DataHelper::SpyPointLevel(DataHelper::SpyPoints(Castle(), Client()));
    // The space after the number keeps level 1 from matching a text that says level 12.
    EXPECT_THAT(ui.Read("spyLevel"), HasSubstr(Format("Spy level {0} ", level)));
    const std::string effect = ui.Read("spyEffect");

    ui.Tap("buttonBenefits");
    ui.WaitFor("SpyBenefitUI/table");
    std::vector<std::string> marked;
    for (const Node& cell : ui.FindAll("SpyBenefitCell"))
        if (cell.Property<bool>("selected"))
            marked.push_back(Label(cell.FindNode("description")).GetText());
    // Exactly one cell may be marked, and its description must be the effect read from the page
    // before the table was opened.
    EXPECT_THAT(marked, ElementsAre(effect));
    ui.Shot("home/castles/spy-levels");
}

TEST_F(CastleJourney, TheTownFillsATabletAtTheHighestLevels)
{
    SetDisplay({.windowSize = {1280, 960}});
    // Changes roles that are yet to be made, so it has to come before the home is entered.
    server.EditNewRoles([](sandbox::Role& role) {
        for (auto& [type, building] : role.Castles[Ironcrest].Buildings)
            building.Level = MaxBuildingLevel;
    });
    EnterCastle();
    EXPECT_EQ(ui.Read(Plot(BuildingType::TrainingGroup)), "Training Ground (Lv.15)");
    ui.Shot("home/castles/tablet");
}

// Taller than the town is drawn, the window shows the town's ground out to its edges rather than empty bands.
TEST_F(CastleJourney, TheTownsGroundReachesTheEdgesOfATallWindow)
{
    constexpr Vector2 Window{900, 1600};
    SetDisplay({.windowSize = Window});
    EnterCastle();
    ui.Shot("home/castles/tall");
    const Rect town = ui.Find("CastleBuildingsDetail").ScreenRect();
    // The town reaches the window's right edge; a row of pixels is read in the window's pixels.
    const float pixels = town.size.x * Window.x / (town.origin.x + town.size.x);
    const float underBar = ui.Find("CastleBuildingsDetail/bar").ScreenRect().origin.y - 2;
    // One row lies just beneath the bar and one just above the town's lower edge, the places where
    // a band would appear. A row in a single colour counts as empty.
    for (const float y : {underBar, town.origin.y + 1}) {
        const std::vector<Color> row = ui.Pixels({{town.origin.x, y}, {pixels, 1}})[0];
        EXPECT_FALSE(std::ranges::all_of(row, [&](const Color& pixel) { return pixel == row[0]; })) << "at " << y;
    }
}

TEST_F(CastleJourney, TheCrowdedScreensFitInVietnamese)
{
    SetLanguage(UILanguage::VN);
    EnterCastle();
    ui.Shot("home/castles/capital-vi");
    // Nothing is compared here: opening and leaving each page must work, and the pictures show
    // whether the longer words fit.
    for (const int type : {BuildingType::Headquarters, BuildingType::House, BuildingType::Warehouse}) {
        OpenBuilding(type);
        ui.Shot(Format("home/castles/building-{0}-vi", type));
        TapToLeave("BuildingUI");
    }
    ui.Tap("CastleSelectCell[2]");
    ui.Shot("home/castles/province-vi");
    OpenRelief("CastleBuildingsDetail");
    ui.Shot("home/castles/relief-vi");
}

} // namespace
} // namespace velmor
