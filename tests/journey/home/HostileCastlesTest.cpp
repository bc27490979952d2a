/*
 * Pushes spoilt castle and building records and tours the castle screens to see that they hold up.
 * Three groups share the tour: one writes the same bad value to every building of the capital, one
 * sends a whole set of records per case, and one adds a castle that the tables lack. Each test
 * enters the home first, then pushes, then tours, so the screens are opened on the spoilt state.
 * What a building case expects of the farm's dialog is chosen by its flags.
 */
#include "HostileCastlesTour.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

/// A spoilt value of a building, written to every building of the capital.
struct BuildingCase {
    const char* Name;
    // Writes into the keys it is handed instead of returning them. It runs once per building, each
    // time on a fresh, empty set, so whatever it doesn't touch is not sent.
    std::function<void(HostileKeys&, int64_t now)> Spoil;
    /// A level that the tables lack reads as unknown, and offers no upgrade.
    bool UnknownLevel = false;
    /// An upgrade runs, so none is offered.
    bool Upgrading = false;
};

void PrintTo(const BuildingCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileBuildings : public HostileCastlesTour, public testing::WithParamInterface<BuildingCase> {};

TEST_P(HostileBuildings, EveryBuildingOfTheCapitalStaysWhole)
{
    EnterHome();
    HostileCastle capital{.Id = Capital};
    // Types run from 1 to BuildingTypeCount inclusive. New stays false, so each building goes out
    // as a modification and keeps the values that the case doesn't name.
    for (int type = 1; type <= BuildingTypeCount; ++type) {
        HostileBuilding building{.Type = type};
        GetParam().Spoil(building.Keys, Client().ServerNow());
        capital.Buildings.push_back(building);
    }
    Push({.Castles = {capital}});
    // The callback captures by reference and reads the case through GetParam. With neither flag
    // set it only opens the farm's dialog and closes it again, so such a case rests on the tour's
    // own checks.
    TourCastle(GetParam().Name, [&] {
        const std::string farm = Format("CastleBuildingsDetail/plot{0}/nameBuilding", BuildingType::Farm);
        if (GetParam().UnknownLevel) {
            EXPECT_FALSE(ui.ShowsText("Upgrade complete")) << "nothing was upgraded to a level that the tables lack";
            EXPECT_THAT(ui.Read(farm), testing::EndsWith("(Lv.?)"));
            EXPECT_EQ(ui.Read("CastleSelectCell[0]/castleLevel"), "?");
        }
        ui.Tap(Format("CastleBuildingsDetail/plot{0}", BuildingType::Farm));
        ui.WaitFor("BuildingUI/buttonClose");
        if (GetParam().UnknownLevel) {
            EXPECT_EQ(ui.Read("BuildingUI/buildingLevel"), "Lv.?");
        }
        // Either flag is enough to rule out the upgrade button, but only a running upgrade must
        // also show the timer. LevelZero therefore checks the button alone, while
        // UpgradeEndsFarAhead checks both.
        if (GetParam().UnknownLevel || GetParam().Upgrading) {
            EXPECT_FALSE(ui.Shows("BuildingUI/buttonUpgrade"));
        }
        if (GetParam().Upgrading) {
            EXPECT_TRUE(ui.Shows("BuildingUI/timer"));
        }
        ui.CloseWithBack(CastleDialogs);
    });
}

// The trailing values fill UnknownLevel and then Upgrading, by position. A case that sets only the
// second has to spell out false for the first, as UpgradeEndsFarAhead does.
const BuildingCase BuildingCases[] = {
    {"LevelZero", [](HostileKeys& k, int64_t) { k.Ints[4] = 0; }, true},
    {"LevelNegative", [](HostileKeys& k, int64_t) { k.Ints[4] = -3; }, true},
    {"LevelPastTable", [](HostileKeys& k, int64_t) { k.Ints[4] = MaxBuildingLevel + 1; }, true},
    {"LevelHuge", [](HostileKeys& k, int64_t) { k.Ints[4] = Huge; }, true},
    {"StaffUnknown", [](HostileKeys& k, int64_t) { k.Ints[3] = StrangerId; }},
    {"StaffNegative", [](HostileKeys& k, int64_t) { k.Ints[3] = -1; }},
    {"UpgradeEndsFarAhead", [](HostileKeys& k, int64_t) { k.Longs[5] = FarFuture; }, false, true},
    {"UpgradeEndsFarBack", [](HostileKeys& k, int64_t) { k.Longs[5] = FarPast; }},
    {"UpgradeEndsBeforeItStarts",
     [](HostileKeys& k, int64_t now) {
         // With now at 10'000, key 5 becomes 10'600 and key 6 becomes 13'600, so the end lies
         // 3'000 before the start. Upgrading is left false, so neither the button nor the timer is
         // checked here.
         k.Longs[5] = now + 600;
         k.Longs[6] = now + 3'600;
     }},
    {"SettledFarAhead", [](HostileKeys& k, int64_t) { k.Longs[6] = FarFuture; }},
    {"SettledFarBack", [](HostileKeys& k, int64_t) { k.Longs[6] = FarPast; }},
    {"WorkersNegative",
     [](HostileKeys& k, int64_t) {
         k.Longs[7] = -50;
         k.Longs[8] = -50;
     }},
    {"WorkersHuge",
     [](HostileKeys& k, int64_t) {
         k.Longs[7] = Huge;
         k.Longs[8] = Huge;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileBuildings, testing::ValuesIn(BuildingCases),
                         [](const testing::TestParamInfo<BuildingCase>& info) { return info.param.Name; });

/// A spoilt castle record, or records beside it.
struct CastleCase {
    const char* Name;
    // Returns whole records rather than keys, so that a case can also add buildings, mark the
    // castle as new or send campaign wins with no castle at all.
    std::function<HostileCastleRecords(int64_t now)> Records;
};

void PrintTo(const CastleCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileCastles : public HostileCastlesTour, public testing::WithParamInterface<CastleCase> {};

TEST_P(HostileCastles, TheCastleScreensStayWhole)
{
    EnterHome();
    Push(GetParam().Records(Client().ServerNow()));
    TourCastle(GetParam().Name);
}

// Builds a modification of the capital, as New and Removed keep their false defaults. With no
// buildings given, PushTo leaves the building list out of the record instead of sending an empty
// one.
HostileCastleRecords CapitalWith(HostileKeys keys, std::vector<HostileBuilding> buildings = {})
{
    return {.Castles = {{.Id = CapitalId, .Keys = std::move(keys), .Buildings = std::move(buildings)}}};
}

const CastleCase CastleCases[] = {
    {"PopulationNegative",
     [](int64_t) {
         return CapitalWith({.Longs = {{4, -500}, {8, -100}}});
     }},
    {"PopulationHuge",
     [](int64_t) {
         return CapitalWith({.Longs = {{4, Huge}, {8, Huge}, {10, Huge}}});
     }},
    {"NoRoomForAnyone",
     [](int64_t) {
         return CapitalWith({.Longs = {{8, 0}}});
     }},
    {"PopularityNegative",
     [](int64_t) {
         return CapitalWith({.Longs = {{5, -40}}});
     }},
    {"PopularityHuge",
     [](int64_t) {
         return CapitalWith({.Longs = {{5, Huge}}});
     }},
    {"SupportNegative",
     [](int64_t) {
         return CapitalWith({.Longs = {{10, -30}}});
     }},
    {"LandEmpty",
     [](int64_t) {
         return CapitalWith({.LongArrays = {{3, {}}}});
     }},
    {"LandNegative",
     [](int64_t) {
         return CapitalWith({.LongArrays = {{3, {-10, -1, -2, -3, -4, -5}}}});
     }},
    {"LandHuge",
     [](int64_t) {
         return CapitalWith({.LongArrays = {{3, {Huge, Huge, Huge, Huge, Huge, Huge}}}});
     }},
    {"UpgradesEndFarAhead",
     [](int64_t) {
         return CapitalWith({.Longs = {{9, FarFuture}}});
     }},
    {"AnUnknownBuilding",
     [](int64_t) {
         // Both are marked new, so they are sent as additions. The type serves as the element's id
         // and again as its field 1, so 99 and -1 each appear twice.
         return CapitalWith({}, {{.Type = 99, .New = true, .Keys = {.Ints = {{4, 3}}}},
                                 {.Type = -1, .New = true, .Keys = {.Ints = {{4, 1}}}}});
     }},
    {"BuildingsWithoutKeys",
     [](int64_t) {
         std::vector<HostileBuilding> buildings;
         for (int type = 1; type <= BuildingTypeCount; ++type)
             buildings.push_back({.Type = type, .New = true});
         // Each building is added with its type in field 1 and nothing else, so no level comes
         // with it.
         return CapitalWith({}, buildings);
     }},
    {"NoBuildings",
     [](int64_t) {
         HostileCastleRecords records;
         // New makes this an addition of the capital that carries only its id, in contrast to the
         // modifications that CapitalWith builds.
         records.Castles.push_back({.Id = CapitalId, .New = true});
         return records;
     }},
    {"CampaignWinsOutOfRange",
     [](int64_t) {
         HostileCastleRecords records;
         // Castles stays empty, yet PushTo still writes the castles element because Campaigns is
         // set: it has the wins in field 3 and no castle list in field 0.
         records.Campaigns = {{16, -4}, {2, Huge}};
         return records;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileCastles, testing::ValuesIn(CastleCases),
                         [](const testing::TestParamInfo<CastleCase>& info) { return info.param.Name; });

using HostileUnknownCastle = HostileCastlesTour;

/// A castle that the player holds and the tables lack has no place on the map, reads as unknown in the list and on
/// its own screen, and offers nothing that its row would describe.
TEST_F(HostileUnknownCastle, TheCastleScreensReadItAsUnknown)
{
    EnterHome();
    // Sent as an addition, so the record brings its own values and, from the loop below, a
    // building of every type at key 4 = 1.
    HostileCastle stranger{.Id = StrangerId, .New = true, .Keys = {.Longs = {{4, 500}, {8, 1'000}}}};
    for (int type = 1; type <= BuildingTypeCount; ++type)
        stranger.Buildings.push_back({.Type = type, .New = true, .Keys = {.Ints = {{4, 1}}}});
    Push({.Castles = {stranger}});
    ui.ExpectTidy("the home");
    // The resources dialog is opened from the home, so it is visited and closed before the castle
    // tour starts.
    ui.Tap("HomeUI/goldBar");
    ui.WaitFor("ResourcesDetailUI/table");
    ui.ExpectTidy("the resources");
    EXPECT_TRUE(ui.ShowsText(UIHelper::UnknownMark)) << "the castle's output is listed under the unknown mark";
    constexpr const char* Resources[] = {"ResourcesDetailUI"};
    ui.CloseWithBack(Resources);
    // The last argument hands the tour the unknown mark, which the other tests leave at its
    // default.
    TourCastle(
        "Unknown",
        [&] {
            EXPECT_EQ(ui.Read("CastleBuildingsDetail/castleName"), UIHelper::UnknownMark);
            EXPECT_FALSE(ui.Shows("CastleBuildingsDetail/specialResource"));
        },
        UIHelper::UnknownMark);
}

} // namespace
} // namespace velmor
