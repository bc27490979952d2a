#include "BuildingJourney.h"
#include "journey/heroes/HostileHeroRecords.h"
#include "journey/home/HostileCastleRecords.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/text/BuildingName.h"
#include "ui_common/text/TextStyle.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

using testing::HasSubstr;

constexpr int StrangerId = 99'999;
constexpr int IdleHero = 7;

/// Every dialog that a building's page opens above itself.
constexpr const char* Dialogs[] = {"BuildingInfoDetailUI",
                                   "BuildingAssingHeroUI",
                                   "BuildingExploreLandUI",
                                   "BuildingDeployWorkersUI",
                                   "BuildingUpradeUI",
                                   "ResearchInfoDetailUI",
                                   "SelectHeroListFilterUI",
                                   "MessageUI",
                                   "InfoUI"};

struct StaffCase {
    const char* Name;
    std::function<void(HostileHero&)> Spoil;
    /// A hero whom the realm's tables do not know, added to the roster.
    bool Stranger = false;
};

void PrintTo(const StaffCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// The governor, the farm's steward and the academy's scholar are one hero whose record lies outside the tables.
/// The pages of their buildings, the breakdowns that name them and the pickers for their posts may not throw, log
/// an error or draw outside their frames, and a hero whom the tables do not know reads as unknown and is never
/// offered.
class HostileStaff : public BuildingJourney, public testing::WithParamInterface<StaffCase> {
protected:
    int StaffId() const { return GetParam().Stranger ? StrangerId : IdleHero; }

    void PostEverywhere()
    {
        HostileHero hero{.Id = StaffId()};
        if (GetParam().Stranger)
            hero = {.Id = StrangerId, .New = true, .Ints = {{1, 80}, {4, 10}}};
        if (GetParam().Spoil)
            GetParam().Spoil(hero);
        HostileHeroRecords{.Heroes = {hero}}.PushTo(server);
        HostileCastle capital{.Id = Capital};
        for (const BuildingType post : {BuildingType::Headquarters, BuildingType::Farm, BuildingType::Academy})
            capital.Buildings.push_back({.Type = static_cast<int>(post), .Keys = {.Ints = {{3, hero.Id}}}});
        HostileCastleRecords{.Castles = {capital}}.PushTo(server);
        ui.Wait(0.5);
        ASSERT_TRUE(Client().GetHero(hero.Id)) << "the push arrived";
        ASSERT_EQ(Castle().GetBuilding(BuildingType::Farm)->Staff(), hero.Id);
    }

    /// What a dialog that the tour opened shows of the hero.
    void CheckDialog()
    {
        const bool stranger = GetParam().Stranger;
        // Each line reads its caption, its source and its share.
        const std::string unknown = Format(" {0} ", UIHelper::UnknownMark);
        for (const char* breakdown : {"BuildingInfoDetailUI", "ResearchInfoDetailUI"})
            if (ui.Shows(breakdown))
                ui.Shot(Format("buildings/hostile/{0}-{1}", GetParam().Name, breakdown));
        if (ui.Shows("BuildingInfoDetailUI") && stranger) {
            EXPECT_THAT(ui.Read("BreakdownPanel[0]/governorLine"), HasSubstr(unknown));
            EXPECT_THAT(ui.Read("BreakdownPanel[0]/staffLine"), HasSubstr(unknown));
        }
        if (ui.Shows("ResearchInfoDetailUI") && stranger) {
            EXPECT_THAT(ui.Read("ResearchInfoDetailUI/staffLine"), HasSubstr(unknown));
        }
        if (const Node picker = ui.Find("heroSelectList")) {
            const HeroSelectList& list = picker.Get<HeroSelectList>();
            for (int index = 0; index < list.GetHeroCount(); ++index) {
                const Ref<HeroModel> listed = list.GetHero(index);
                EXPECT_TRUE(!listed || listed->IsReadable()) << "a hero whom the tables do not know is offered";
            }
        }
    }

    void Tour(BuildingType type, std::initializer_list<std::string_view> controls)
    {
        Visit(type);
        ui.Wait(0.5);
        ui.ExpectTidy(UIHelper::BuildingName(type));
        ui.Shot(Format("buildings/hostile/{0}-{1}", GetParam().Name, static_cast<int>(type)));
        const std::string name = ui.Read("BuildingUI/heroExecute/heroName");
        if (GetParam().Stranger) {
            EXPECT_EQ(name, UIHelper::UnknownMark);
        } else {
            EXPECT_FALSE(name.empty());
        }
        if (!Client().GetHero(StaffId())->HasKnownLevel()) {
            EXPECT_EQ(ui.Read("BuildingUI/heroExecute/heroLevel"), UIHelper::UnknownMark)
                << "no level beside the table's";
        }
        ui.TapEachAndClose(PathsIn("BuildingUI", controls), Dialogs, "BuildingUI", [this] { CheckDialog(); });
        TapToLeave("BuildingUI");
    }
};

TEST_P(HostileStaff, ThePostsAndTheirBreakdownsStayWhole)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    PostEverywhere();
    Tour(BuildingType::Farm, {"buttonDetails", "buttonChangeHero", "buttonLand", "buttonWorkers"});
    Tour(BuildingType::Academy, {"buttonTimeDetail", "buttonChangeHero"});
    Tour(BuildingType::Headquarters, {"buttonDetails", "buttonChangeHero"});
    EXPECT_TRUE(server.Received(Command::SetBuildingStaff).empty());
    EXPECT_TRUE(server.Received(Command::ManageLand).empty());
}

const StaffCase StaffCases[] = {
    {"Stranger", {}, true},
    {"LevelPastTable", [](HostileHero& h) { h.Ints[4] = 120; }},
    {"LevelNegative", [](HostileHero& h) { h.Ints[4] = -5; }},
    {"LevelHuge", [](HostileHero& h) { h.Ints[4] = INT_MAX; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileStaff, testing::ValuesIn(StaffCases),
                         [](const testing::TestParamInfo<StaffCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
