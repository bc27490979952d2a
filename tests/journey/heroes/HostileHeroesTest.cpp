/*
 * Each case pushes one hero record with values that the realm's tables cannot account for, then
 * walks through the roster, the hero's detail and the titles. The record is either a new hero
 * unknown to the tables or a few changed keys on a hero the role already owns. It is built and
 * spoiled first, given a title or the warlord's place if the case asks, and pushed before any hero
 * screen opens. The roster tour leaves the roster on screen, and the titles tour starts by closing
 * it.
 */
#include "RosterJourney.h"
#include "features/heroes/detail/HeroDetailUI.h"
#include "features/heroes/titles/OpenTitles.h"
#include "journey/heroes/HostileHeroRecords.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
// Serves as the id of a hero, and in one case of a castle, that the tables do not have.
constexpr int StrangerId = 99'999;

/// Every dialog that the hero screens open above themselves.
constexpr const char* Dialogs[] = {
    "MessageUI",         "MessageActionUI",      "ConfirmCash2UI",         "InfoUI",
    "HeroAddExpUI",      "HeroAddSkillExpUI",    "HeroIncLoyalUI",         "HeroRebornUI",
    "HeroRetireUI",      "HeroOldInfoUI",        "HeroRemovePropertiesUI", "HeroStoryUI",
    "HeroTitleDetailUI", "GeneralTitleDetailUI", "HeroChangeSkillUI",      "AutoChangeHeroSkillUI",
    "ChienPhapDetailUI", "HeroLearnBinhPhapUI",  "KingdomInfoUI",          "EquipmentViewUI",
    "SealViewUI",        "HeroDetailUI"};

// The table of cases fills these members by position, so a change to their order would silently
// change what the three flags mean there.
struct HeroCase {
    const char* Name;
    // Alters the record before it is pushed. Left empty, the record goes out as it was built.
    std::function<void(HostileHero&)> Spoil;
    /// A hero whom the realm's tables do not know, added to the roster: the cell reads as unknown and opens nothing.
    bool Stranger = false;
    /// The hero holds the first general's title.
    bool HoldsTitle = false;
    bool Warlord = false;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const HeroCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// The hero screens fed hero records that lie outside the realm's tables. None may throw, log an error, hang or
/// draw outside its frame; the driver fails the test on any of that, at every step.
class HostileHeroes : public RosterJourney, public testing::WithParamInterface<HeroCase> {
protected:
    /// Taps each of the controls that is shown and takes taps, and closes what it opened.
    void TapEach(std::string_view keep, std::string_view screen, std::initializer_list<std::string_view> controls)
    {
        ui.TapEachAndClose(PathsIn(screen, controls), Dialogs, keep);
    }

    /// The roster in each of its views, then the hero's detail with each of its tabs and their controls.
    void TourRoster(int heroId)
    {
        OpenRoster();
        for (const char* view : {"toggleFunction", "toggleEquipment", "toggleStats", "toggleSkill"}) {
            View(view);
            ui.Wait(0.3);
            CellOf(heroId);
            ui.ExpectTidy(view);
            ui.Shot(Format("heroes/hostile/roster-{0}-{1}", GetParam().Name, view));
        }
        // The views changed the roster, so it goes back to the first one and the cell's path is
        // looked up afresh before it is tapped.
        View("toggleFunction");
        const std::string cell = CellOf(heroId);
        TapEach("HeroListUI", cell, {"objLoyalInc"});
        if (GetParam().Stranger) {
            EXPECT_EQ(ui.Read(cell + "/nameLeft"), "?");
        }
        ui.Tap(cell);
        ui.Wait(1);
        // A stranger's tour ends here: the tap opens no detail, and any dialog is closed so that
        // the roster is left on top.
        if (GetParam().Stranger) {
            EXPECT_FALSE(ui.Shows("HeroDetailUI")) << "nothing to show of a hero whom the tables do not know";
            ui.CloseWithBack(Dialogs);
            return;
        }
        ASSERT_TRUE(ui.Shows("HeroDetailUI/textTitle"));
        ui.Shot(Format("heroes/hostile/detail-{0}", GetParam().Name));
        // A level such as 0 or 120 has no row to measure progress against, so the exp figure must
        // be hidden rather than worked out.
        if (!Client().GetHero(heroId)->HasKnownLevel()) {
            EXPECT_FALSE(ui.Shows("HeroDetailTabHero/exp")) << "no progress within a level that the table lacks";
        }
        TapEach("HeroDetailUI", "HeroDetailTabHero",
                {"objIncExp", "objLoyalInc", "objReborn", "buttonTitle", "buttonKingdom", "objAgeRetire",
                 "buttonFastEquip", "buttonTakeOff", "slotHelmet", "slotSeal"});
        ui.Tap("HeroDetailUI/tabSkill");
        ui.Wait(0.5);
        ui.ExpectTidy("the skill tab");
        ui.Shot(Format("heroes/hostile/skills-{0}", GetParam().Name));
        TapEach("HeroDetailUI", "HeroDetailTabSkill", {"objIncSkillExp", "objChangeSkill", "tapArea"});
        // The bond tab is visited only when it takes taps, because a hero without links is not
        // offered it.
        if (ui.Takes("HeroDetailUI/tabLienKet")) {
            ui.Tap("HeroDetailUI/tabLienKet");
            ui.Wait(0.5);
            ui.ExpectTidy("the bond tab");
            TapEach("HeroDetailUI", "HeroDetailTabLienKet", {"toggleBasic", "toggleDetail"});
        }
        TapEach("HeroDetailUI", "HeroDetailUI", {"objRetire"});
        ui.CloseWithBack(Dialogs);
    }

    /// From the home, as a player goes there.
    void TourTitles()
    {
        // The first step relies on the roster still being open, so this tour has to follow
        // TourRoster.
        ui.Tap("HeroListUI/buttonClose");
        WaitForState(GameState::Home);
        ui.Tap("HomeUI/buttonTitles");
        WaitForState(GameState::Management);
        ui.WaitFor("GeneralTitleUI/buttonWarlord");
        ui.ExpectTidy("the titles");
        ui.Shot(Format("heroes/hostile/titles-{0}", GetParam().Name));
        TapEach("GeneralTitleUI", "GeneralTitleUI", {"buttonDetail"});
        // The first title cell belongs to the title that the case hands out, so its holder must
        // read as unknown.
        if (GetParam().HoldsTitle && GetParam().Stranger) {
            EXPECT_EQ(ui.Read("GeneralTitleUI/GeneralTitleCell[0]/heroName"), "?");
        }
        // The pickers of a holder list what they list, and a hero whom the tables do not know cannot be chosen.
        for (const std::string& picker :
             {std::string("GeneralTitleUI/buttonWarlord"), std::string("GeneralTitleUI/GeneralTitleCell[0]")}) {
            ui.Tap(picker);
            ui.Wait(0.5);
            ui.ExpectTidy(picker);
            if (ui.Shows("HeroListUI/HeroListCell") && GetParam().Stranger) {
                // The cell is tapped only if the stranger is really in the list, as a picker may
                // leave such a hero out.
                for (const Ref<HeroModel>& listed : Roster().SortedHeroes())
                    if (listed && listed->Id() == StrangerId) {
                        ui.Tap(CellOf(StrangerId));
                        ui.Wait(0.5);
                    }
            }
            ui.ExpectTidy(picker);
            // The picker closes first and then any dialog above the titles, so that the next
            // picker starts from a clear screen.
            if (ui.Shows("HeroListUI"))
                ui.PressBack();
            ui.Wait(0.5);
            ui.CloseWithBack(Dialogs);
        }
        // Checked once after both pickers: none of the taps, including those on the stranger's
        // cell, may have sent an assignment.
        EXPECT_TRUE(server.Received(Command::AssignGeneralTitle).empty());
        EXPECT_TRUE(server.Received(Command::AssignWarlord).empty());
    }
};

TEST_P(HostileHeroes, EveryHeroScreenStaysWhole)
{
    EnterHome();
    HostileHero hero;
    if (GetParam().Stranger) {
        // The stranger starts with loyalty 80 (key 1) and level 10 (key 4), so that the id alone
        // is out of place unless the case spoils more.
        hero = {.Id = StrangerId, .New = true, .Ints = {{1, 80}, {4, 10}}};
    } else {
        // The warlord and title holders are passed over, so that a title or the warlord's place
        // comes from the case alone.
        const Ref<HeroModel> own = HeroWhere([&](const HeroModel& candidate) {
            return candidate.Id() != Client().UserHeroes().WarlordId() && candidate.Title() < 1;
        });
        ASSERT_TRUE(own);
        hero.Id = own->Id();
    }
    // Calling an empty std::function throws, and some cases have none.
    if (GetParam().Spoil)
        GetParam().Spoil(hero);
    HostileHeroRecords records;
    if (GetParam().Warlord)
        records.Warlord = hero.Id;
    if (GetParam().HoldsTitle) {
        constexpr int Captain = 1;
        // Written after the spoiling, so a case that clears or changes the keys cannot lose the
        // title. The hero's own key and the map of holders must name the same title.
        hero.Ints[22] = Captain;
        records.Titles.emplace();
        // The present holders are copied first, so the pushed map differs from the client's only
        // in who holds Captain.
        for (const auto& [title, holder] : Client().UserHeroes().Titles())
            (*records.Titles)[title] = holder;
        (*records.Titles)[Captain] = hero.Id;
    }
    // The record is copied here, so every change to the hero has to come before this line.
    records.Heroes.push_back(hero);
    records.PushTo(server);
    ui.Wait(0.5);
    // The tours read this hero through the client, so they cannot start unless the push was taken
    // in.
    ASSERT_TRUE(Client().GetHero(hero.Id)) << "the push arrived";

    TourRoster(hero.Id);
    TourTitles();
}

// A case without the stranger flag sends just the hero's id and the keys set here, and the rest of
// the owned hero stays as it was. LevelZero, for one, changes key 4 and nothing else. The names
// show which value a key carries.
const HeroCase HeroCases[] = {
    {"Stranger", {}, true},
    {"StrangerWithoutKeys", [](HostileHero& h) { h.Ints.clear(); }, true},
    {"StrangerHoldsATitle", {}, true, true},
    {"StrangerIsWarlord", {}, true, false, true},
    {"TitleHolderOfUnknownLevel", [](HostileHero& h) { h.Ints[4] = 0; }, false, true},
    {"LevelZero", [](HostileHero& h) { h.Ints[4] = 0; }},
    {"LevelNegative", [](HostileHero& h) { h.Ints[4] = -5; }},
    {"LevelPastTable", [](HostileHero& h) { h.Ints[4] = 120; }},
    {"LevelHuge", [](HostileHero& h) { h.Ints[4] = Huge; }},
    {"ExpNegative", [](HostileHero& h) { h.Longs[3] = -1'000; }},
    {"ExpHuge", [](HostileHero& h) { h.Longs[3] = INT64_MAX; }},
    {"LoyaltyNegative", [](HostileHero& h) { h.Ints[1] = -20; }},
    {"LoyaltyHuge", [](HostileHero& h) { h.Ints[1] = Huge; }},
    {"BornFarAhead", [](HostileHero& h) { h.Ints[2] = Huge; }},
    {"BornFarBack", [](HostileHero& h) { h.Ints[2] = -Huge; }},
    {"RebornNegative", [](HostileHero& h) { h.Ints[5] = -3; }},
    {"TitleUnknown", [](HostileHero& h) { h.Ints[22] = 99; }},
    {"TitleNegative", [](HostileHero& h) { h.Ints[22] = -1; }},
    {"SkillUnknown",
     [](HostileHero& h) {
         // The list follows the order skill id, exp, level and total level, so here only the id is
         // unknown and the rest is a plausible first level.
         h.Arrays[6] = {9'999, 0, 1, 1};
     }},
    {"SkillLevelHuge",
     [](HostileHero& h) {
         h.Arrays[6] = {1, Huge, Huge, Huge};
     }},
    {"SkillLevelNegative",
     [](HostileHero& h) {
         h.Arrays[6] = {1, -1, -1, -1};
     }},
    {"SkillEmpty", [](HostileHero& h) { h.Arrays[6] = {}; }},
    {"TacticsUnknown",
     [](HostileHero& h) {
         // Key 7 gets three entries, mixing an unknown id with a negative one and zero, while key
         // 8 gets a single entry, so the length of the list varies too.
         h.Arrays[7] = {9'999, -1, 0};
         h.Arrays[8] = {Huge};
     }},
    {"AttributesNegative",
     [](HostileHero& h) {
         // The total under key 20 matches the five values: five times -5 is -25.
         h.Arrays[21] = {-5, -5, -5, -5, -5};
         h.Ints[20] = -25;
     }},
    {"AttributesHuge",
     [](HostileHero& h) {
         // Five times Huge does not fit in an int, so the total is sent as Huge itself. Any client
         // code that adds the values up meets the overflow.
         h.Arrays[21] = {Huge, Huge, Huge, Huge, Huge};
         h.Ints[20] = Huge;
     }},
    {"AttributesEmpty", [](HostileHero& h) { h.Arrays[21] = {}; }},
    {"PostedInAnUnknownCastle",
     [](HostileHero& h) {
         h.Arrays[25] = {2, StrangerId, 0, 50, 0};
     }},
    {"JobEndsFarAhead",
     [](HostileHero& h) {
         h.Arrays[9] = {1, Huge, 1};
     }},
};

// The case's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores. The screenshots carry the same name.
INSTANTIATE_TEST_SUITE_P(Cases, HostileHeroes, testing::ValuesIn(HeroCases),
                         [](const testing::TestParamInfo<HeroCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
