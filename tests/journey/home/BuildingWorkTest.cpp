/*
 * Opens the buildings of the capital and works their side dialogs: details, staff, workers and
 * land. Expected outputs are largely computed by the game's own rules from the client's current
 * model, so Food() changes along with an Edit or a confirmed dialog, while levels, land and worker
 * numbers of the starting state are written out. Several cases read a preview, confirm, and then
 * look for the result in the building dialog, the command and the rules. A tour of the building
 * types also takes pictures.
 */
#include "BuildingJourney.h"
#include "base/Format.h"
#include "data/Locale.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/Widgets.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/StaffBonuses.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hero 7 has no work at the start and can be picked; hero 2 must not appear in the list for the
// farm's post.
constexpr int IdleHero = 7;
constexpr int Guildmaster = 2;

class BuildingWork : public BuildingJourney {
protected:
    std::int64_t Food() { return DataHelper::FoodPerHour(Castle(), Client()); }
    std::string FoodText() { return Format("+{0}/h", FormatNumber(Food())); }

    static std::string CellOf(int heroId) { return Format("heroSelectList/'{0}'", HeroInfo::Get(heroId).Name); }

    /// Photographs the building's dialog and each one that it leads to.
    void Tour(BuildingType type, const std::string& folder)
    {
        const std::pair<const char*, const char*> doors[] = {{"buttonDetails", "BuildingInfoDetailUI"},
                                                             {"buttonUpgrade", "BuildingUpradeUI"},
                                                             {"buttonChangeHero", "BuildingAssingHeroUI"},
                                                             {"buttonLand", "BuildingExploreLandUI"},
                                                             {"buttonWorkers", "BuildingDeployWorkersUI"}};
        const BuildingKind& kind = BuildingKind::Of(type);
        // Entry i belongs to doors[i], so the two lists must be kept in the same order and length.
        // Details, land and workers depend on the kind of building; the upgrade and the change of
        // hero are expected in all of them.
        const bool offered[] = {kind.Breakdown != nullptr, true, true, kind.Land != nullptr,
                                kind.WorkerOutput != nullptr};
        Visit(type);
        ui.Shot(Format("{0}/{1}", folder, kind.Name));
        const std::string effect = ui.Read("BuildingUI/effectIncVal");
        for (std::size_t i = 0; i < std::size(doors); ++i) {
            if (!offered[i])
                continue;
            const auto [button, dialog] = doors[i];
            TapToOpen(Format("BuildingUI/{0}", button), dialog);
            ui.Shot(Format("{0}/{1}-{2}", folder, kind.Name, button));
            // The breakdown total carries no sign, so an effect of +20 is matched against 20 by
            // its end.
            if (ui.Shows("valTotal")) {
                EXPECT_THAT(effect, testing::EndsWith(ui.Read("BreakdownPanel[0]/valTotal")));
            }
            TapToLeave(dialog);
        }
        TapToLeave("BuildingUI");
    }
};

TEST_F(BuildingWork, EveryBuildingOpensWithAllItsDialogs)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    // Types are counted from 1, hence the inclusive end.
    for (int type = 1; type <= BuildingTypeCount; ++type) {
        SCOPED_TRACE(UIHelper::BuildingName(type));
        Tour(BuildingType{type}, "buildings/en");
    }
}

TEST_F(BuildingWork, TheCrowdedDialogsFitInVietnamese)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    Tour(BuildingType::Workshop, "buildings/vi");
    Tour(BuildingType::Warehouse, "buildings/vi");
}

TEST_F(BuildingWork, TheDetailsNameEachSourceOfTheOutput)
{
    EnterHome();
    Visit(BuildingType::Farm);
    TapToOpen("buttonDetails", "BuildingInfoDetailUI");
    // 4'000 is the farm's land. The building's share is 90% of the base at level 6, and
    // multiplying before dividing loses a fraction just once, at the end: a base of 1,005 gives
    // 904.
    const std::int64_t base = DataHelper::FoodBase(4'000);
    EXPECT_EQ(ui.Read("buildingLine"), Format("Building (Lv.6) {0} (+90%)", FormatNumber(base * 90 / 100)));
    EXPECT_EQ(ui.Read("staffLine"), "Staff None 0 (+0%)");
    EXPECT_THAT(ui.Read("governorLine"), HasSubstr("Brannoc Stonehelm"));
    EXPECT_THAT(ui.Read("researchLine"), HasSubstr("Irrigation (Lv."));
    EXPECT_EQ(ui.Read("popularityLine"), "Popularity 92%");
    EXPECT_EQ(ui.Read("valTotal"), FormatNumber(Food()) + "/h");
    TapToLeave("BuildingInfoDetailUI");

    TapToOpen("buttonHelp", "InfoUI");
    EXPECT_EQ(ui.Read("InfoUI/textTitle"), "Farm");
}

TEST_F(BuildingWork, TheSpyCenterDoesNotCreditTheGovernor)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    Visit(BuildingType::SpyCenter);
    TapToOpen("buttonDetails", "BuildingInfoDetailUI");
    EXPECT_TRUE(ui.Shows("staffLine"));
    EXPECT_FALSE(ui.Shows("governorLine"));
}

TEST_F(BuildingWork, StaffRaisesTheOutputUntilDismissed)
{
    EnterHome();
    Visit(BuildingType::Farm);
    const std::int64_t before = Food();
    TapToOpen("buttonChangeHero", "BuildingAssingHeroUI");
    EXPECT_EQ(ui.Read("effect"), "Food production +0% +0%");
    EXPECT_FALSE(ui.Shows(CellOf(Guildmaster)));

    ui.Tap(CellOf(IdleHero));
    const int full = DataHelper::FoodDienSoBonus(Client().GetHero(IdleHero), 100);
    // full is the bonus at proficiency 100, and the hero starts at half of it, rounded down: 15
    // reads +7% +15%. Once the proficiency is set to 100 below, both numbers are the same.
    const std::string preview = Format("Food production +{0}% +{1}%", full / 2, full);
    EXPECT_EQ(ui.Read("effect"), preview);

    server.RefuseNext();
    TapToOpen("BuildingAssingHeroUI/buttonConfirm", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("effect"), preview);

    TapToLeave("BuildingAssingHeroUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::SetBuildingStaff, 3), ElementsAre(Capital, BuildingType::Farm, IdleHero));
    EXPECT_GT(Food(), before);
    EXPECT_EQ(ui.Read("effectIncVal"), FoodText());
    EXPECT_THAT(ui.Read("heroExecute/heroName"), HasSubstr(HeroInfo::Get(IdleHero).Name));

    Edit([](sandbox::Role& role) { role.GetHero(IdleHero).Holds.Proficiency = 100; });
    TapToOpen("buttonChangeHero", "BuildingAssingHeroUI");
    EXPECT_EQ(ui.Read("effect"), Format("Food production +{0}% +{0}%", full));
    ui.Tap("heroSelectList/'No hero'");
    TapToLeave("BuildingAssingHeroUI", "buttonConfirm");
    // Hero id 0 means an empty post, and the output falls back to exactly the earlier value.
    EXPECT_THAT(LastSent(Command::SetBuildingStaff, 3), ElementsAre(Capital, BuildingType::Farm, 0));
    EXPECT_EQ(Food(), before);
}

TEST_F(BuildingWork, WorkersAreMovedWithinWhatThePeopleAllow)
{
    EnterHome();
    Visit(BuildingType::Farm);
    const std::int64_t before = Food();
    TapToOpen("buttonWorkers", "BuildingDeployWorkersUI");

    // Too large a number is cut to what the people allow, which leaves nobody free.
    ui.Type("workers/input", "99999999");
    EXPECT_EQ(ui.Read("freePop"), "0");
    // The minus sign is dropped here: a count of workers has no direction, unlike the land change
    // further down, which accepts -20.
    ui.Type("workers/input", "-50");
    EXPECT_EQ(ui.Read("workers/input"), "50");
    ui.Type("workers/input", "2000");
    // 2,000 of 8,000 places are 25%. The raw label text is compared so that the colour is checked
    // along with the number.
    EXPECT_EQ(Label(ui.Find("workerEffect")).GetText(), "<color=#FF0000>25%</color>");
    ui.Type("workers/input", "8000");
    EXPECT_EQ(Label(ui.Find("workerEffect")).GetText(), "<color=#00FF00>100%</color>");
    // Back to 2,000, because the confirmation sends what stands in the field last.
    ui.Type("workers/input", "2000");
    const std::string preview = ui.Read("effectIncVal");

    TapToLeave("BuildingDeployWorkersUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::FillWorkers, 3), ElementsAre(Capital, BuildingType::Farm, 2'000));
    EXPECT_EQ(ui.Read("BuildingUI/workers"), "2,000/8,000");
    EXPECT_EQ(ui.Read("effectIncVal"), preview);
    EXPECT_LT(Food(), before);
}

TEST_F(BuildingWork, AFarmWithoutLandPreviewsNothing)
{
    EnterHome();
    // A farm without land has nothing to work, so both the share and the output must come out as
    // plain zeros.
    Edit([](sandbox::Role& role) { role.GetBuilding(Capital, BuildingType::Farm).Land = 0; });
    Visit(BuildingType::Farm);
    TapToOpen("buttonWorkers", "BuildingDeployWorkersUI");
    EXPECT_EQ(ui.Read("workerEffect"), "0%");
    EXPECT_EQ(ui.Read("effectIncVal"), "+0/h");
}

TEST_F(BuildingWork, AHeroMovesLandEitherWayForTurns)
{
    EnterHome();
    // 5 turns are too few for the full range, which costs 10, but enough for the small change of
    // 20 tried afterwards.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Turn] = 5; });
    Visit(BuildingType::Farm);
    TapToOpen("buttonLand", "BuildingExploreLandUI");
    ui.Tap(CellOf(IdleHero));
    const int range = DataHelper::MaxExploreLandOfHero(Client().GetHero(IdleHero), Client());

    ui.Type("landChange/input", "99999");
    EXPECT_EQ(ui.Read("buildingLand"), FormatNumber(4'000 + range));
    EXPECT_EQ(ui.Read("costTime/costAmount"), "10");
    ui.Shot("buildings/land");
    TapToOpen("BuildingExploreLandUI/buttonConfirm", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_THAT(server.Received(Command::ManageLand), IsEmpty());

    ui.Type("landChange/input", "-20");
    // Land given up goes to the empty land, so 20 less on the farm is 20 more there. The command
    // carries the new total, 4,000 - 20 = 3,980, and not the difference.
    EXPECT_EQ(ui.Read("emptyLand"), FormatNumber(Castle().LandWaste() + 20));
    TapToLeave("BuildingExploreLandUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::ManageLand, 4), ElementsAre(3'980, Capital, BuildingType::Farm, IdleHero));
    EXPECT_EQ(ui.Read("landBuilding"), "3,980");
    EXPECT_EQ(ui.Read("effectIncVal"), FoodText());

    TapToOpen("buttonLand", "BuildingExploreLandUI");
    EXPECT_FALSE(ui.Shows(CellOf(IdleHero))) << "still at work";
}

TEST_F(BuildingWork, ResearchEffectsReadAsWhatTheyDo)
{
    EnterHome();
    // Effects come with rich text tags, which are stripped so that the wording alone is compared.
    const auto plain = [](int researchId) {
        return UIHelper::RemoveRichTextFormat(UIHelper::ResearchEffect(researchId));
    };
    EXPECT_EQ(plain(4501), "Food: +5%");
    EXPECT_EQ(plain(5401), "Time: -2%");
    EXPECT_EQ(plain(3001), "Troops in battle: 2");
    EXPECT_THAT(plain(101), testing::MatchesRegex("Infantry level 1\nAttack [0-9]+\nVitality [0-9]+"));
}

} // namespace
} // namespace velmor
