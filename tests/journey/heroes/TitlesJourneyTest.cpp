/*
 * Follows the titles a player hands out to heroes, from the dock of title cells to the roster that
 * serves as the picker and back. A tap on an owned title's cell or on the warlord button opens the
 * same HeroListUI, filled for that choice. Picking a hero sends one assignment, and the tests then
 * compare the command, the user's heroes and the text on screen. Other cases cover a locked title,
 * the comparison of warlord titles by level, and the detail of one title's worth. Expected names
 * come from the data tables, so they follow a change there.
 */
#include "RosterJourney.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "features/heroes/titles/OpenTitles.h"

namespace velmor {
namespace {

// Title ids, counted from 1. In the starting state Captain is held, Scribe is owned but free and
// Banneret is still locked, which gives the tests one cell of each sort.
constexpr int Captain = 1;
constexpr int Banneret = 2;
constexpr int Scribe = 7;

class TitlesJourney : public RosterJourney {
protected:
    void OpenTitles()
    {
        ui.Tap("HomeUI/buttonTitles");
        WaitForState(GameState::Management);
        ui.WaitFor("GeneralTitleUI/buttonWarlord");
    }

    // Cells are counted from 0 and ids from 1, so Scribe, 7, sits in GeneralTitleCell[6]. This
    // hides the CellOf of RosterJourney, which takes a hero id, so roster cells need the qualified
    // name.
    std::string CellOf(int titleId) { return Format("GeneralTitleUI/GeneralTitleCell[{0}]", titleId - 1); }

    /// The heroes that the roster offers, all of them in view one after another.
    std::vector<int> Offered()
    {
        std::vector<int> ids;
        for (const Ref<HeroModel>& hero : Roster().SortedHeroes())
            ids.push_back(hero->Id());
        return ids;
    }
};

TEST_F(TitlesJourney, TheDockShowsWhoHoldsEachTitleAndTheWarlordComesFromTheOwnKingdom)
{
    EnterHome();
    OpenTitles();
    const UserHeroes& heroes = Client().UserHeroes();
    const Ref<HeroModel> captain = Client().GetHero(heroes.Titles().Get(Captain));
    EXPECT_EQ(ui.Read(CellOf(Captain) + "/titleName"), GeneralTitleInfo::Get(Captain).Name);
    EXPECT_EQ(ui.Read(CellOf(Captain) + "/heroName"), captain->HeroInfo().Name);
    EXPECT_TRUE(ui.Shows(CellOf(Scribe) + "/objNone")) << "owned, held by nobody";
    EXPECT_FALSE(ui.Shows(CellOf(Scribe) + "/objLocked"));
    EXPECT_TRUE(ui.Shows(CellOf(Banneret) + "/objLocked"));
    EXPECT_EQ(ui.FindAll("GeneralTitleUI/GeneralTitleCell").size(), 12u) << "no cell for the top title";
    ui.Shot("heroes/titles");

    TapToOpen("GeneralTitleUI/buttonWarlord", "HeroListUI");
    const int kingdom = Client().KingdomInfo()->id;
    // An empty roster would let the loop below pass without a single comparison and leave back()
    // without an element.
    ASSERT_FALSE(Roster().SortedHeroes().empty());
    for (const Ref<HeroModel>& hero : Roster().SortedHeroes())
        EXPECT_EQ(hero->HeroInfo().Kingdom, kingdom);
    // Fewer heroes than the player owns proves that the kingdom really narrowed the list; the loop
    // alone would also pass if all the heroes came from one kingdom.
    EXPECT_LT(Roster().SortedHeroes().size(), heroes.Heroes().Count());
    const Ref<HeroModel> chosen = Roster().SortedHeroes().back();
    ASSERT_NE(chosen->Id(), heroes.WarlordId());
    ui.Tap(RosterJourney::CellOf(chosen->Id()) + "/nameLeft");
    ui.WaitUntilGone("HeroListUI");
    EXPECT_EQ(LastSent(Command::AssignWarlord, 1), (std::vector<int>{chosen->Id()}));
    EXPECT_EQ(heroes.WarlordId(), chosen->Id());
    EXPECT_EQ(ui.Read("GeneralTitleUI/warlordName"), chosen->HeroInfo().Name);

    TapToLeave("GeneralTitleUI");
    WaitForState(GameState::Home);
}

TEST_F(TitlesJourney, ATitleIsOfferedToAllButTheWarlordInItsOwnStatsOrder)
{
    EnterHome();
    OpenTitles();
    const int warlord = Client().UserHeroes().WarlordId();
    TapToOpen(CellOf(Scribe), "HeroListUI");
    EXPECT_EQ(Roster().CurrentFilter(), FILTER_INT) << "a court rank lists the cleverest first";
    const std::vector<int> offered = Offered();
    EXPECT_EQ(std::ranges::count(offered, warlord), 0);
    // One short of the full count: the warlord is the sole hero left out, so heroes who already
    // hold a title remain on offer.
    EXPECT_EQ(offered.size(), Client().UserHeroes().Heroes().Count() - 1);
    const int chosen = offered.at(1);
    ui.Tap(RosterJourney::CellOf(chosen) + "/nameLeft");
    ui.WaitUntilGone("HeroListUI");
    EXPECT_EQ(LastSent(Command::AssignGeneralTitle, 3), (std::vector<int>{chosen, Scribe, 0}));
    EXPECT_EQ(Client().GetHero(chosen)->Title(), Scribe);
    EXPECT_EQ(ui.Read(CellOf(Scribe) + "/heroName"), Client().GetHero(chosen)->HeroInfo().Name);

    TapToOpen(CellOf(Captain), "HeroListUI");
    EXPECT_EQ(Roster().CurrentFilter(), FILTER_STR);
    // The same hero is put up for a second title and the server refuses, so the model must still
    // say Scribe. A client that applied the choice before the answer would show Captain here.
    server.RefuseNext(3, "Not today");
    ui.Tap(RosterJourney::CellOf(chosen) + "/nameLeft");
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntilGone("MessageUI");
    EXPECT_TRUE(ui.Shows("HeroListUI")) << "a refusal leaves the choice open";
    EXPECT_EQ(Client().GetHero(chosen)->Title(), Scribe);
}

TEST_F(TitlesJourney, ALockedTitleLeadsToTheHeroResearch)
{
    EnterHome();
    OpenTitles();
    ui.Tap(CellOf(Banneret));
    ui.WaitFor("MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textMessage"), TextData::getClientText(Text::TitleNeedsResearch));
    EXPECT_FALSE(ui.Shows("HeroListUI"));
    ui.Tap("MessageActionUI/'" + TextData::getClientText(Text::GoToResearch) + "'");
    ui.WaitFor("ResearchCategoriesUI/tabHero");
    EXPECT_TRUE(Toggle(ui.Find("ResearchCategoriesUI/toggleHero")).IsOn());
    TapToLeave("ResearchCategoriesUI");
    ui.WaitUntilGone("MessageActionUI");
    EXPECT_TRUE(ui.Shows("GeneralTitleUI"));
}

TEST_F(TitlesJourney, TheDetailComparesTheWarlordTitleWithTheNextUntilTheLast)
{
    EnterHome();
    // Level 3 is set before the dialog opens, so it compares title 3 with title 4. At level 15
    // below there is no next title, and toTitle and the line disappear.
    Edit([](sandbox::Role& role) { role.Level = 3; });
    OpenTitles();
    TapToOpen("GeneralTitleUI/buttonDetail", "GeneralTitleDetailUI");
    const WarlordTitleInfo& now = WarlordTitleInfo::Get(3);
    EXPECT_EQ(ui.Read("fromTitle/warlordName"), now.Name);
    EXPECT_EQ(ui.Read("toTitle/warlordName"), WarlordTitleInfo::Get(4).Name);
    EXPECT_TRUE(ui.Shows("GeneralTitleDetailUI/objLine"));
    // Six ranks of each kind, the most soldiers first.
    const auto ranks = ui.FindAll("fromTitle/GeneralTitleInfoCell");
    ASSERT_EQ(ranks.size(), 12u);
    // Row 0 shows title 6, whose 30 and 60 are added to the warlord title's bonus: if that bonus
    // were 10, the row would read +40 and +70.
    EXPECT_EQ(ui.Read("fromTitle/GeneralTitleInfoCell[0]/titleName"), GeneralTitleInfo::Get(6).Name);
    EXPECT_EQ(ui.Read("fromTitle/GeneralTitleInfoCell[0]/bonusLeft"), Format("+{0}", now.Bonus + 30));
    EXPECT_EQ(ui.Read("fromTitle/GeneralTitleInfoCell[0]/bonusRight"), Format("+{0}", now.Bonus + 60));
    ui.Shot("heroes/titles-detail");
    TapToLeave("GeneralTitleDetailUI");

    Edit([](sandbox::Role& role) { role.Level = 15; });
    TapToOpen("GeneralTitleUI/buttonDetail", "GeneralTitleDetailUI");
    EXPECT_EQ(ui.Read("fromTitle/warlordName"), WarlordTitleInfo::Get(15).Name);
    EXPECT_FALSE(ui.Shows("toTitle"));
    EXPECT_FALSE(ui.Shows("GeneralTitleDetailUI/objLine"));
    TapToLeave("GeneralTitleDetailUI");
    TapToOpen("GeneralTitleUI/buttonDetail", "GeneralTitleDetailUI");
    EXPECT_EQ(ui.FindAll("fromTitle/GeneralTitleInfoCell").size(), 12u) << "a new opening starts afresh";
}

TEST_F(TitlesJourney, TheProfileAndTheRosterOpenTheTitlesAndTakeThePlayerBack)
{
    EnterHome();
    ui.Tap("HomeUI/buttonSystem");
    TapToOpen("SystemUI/buttonAssignTitle", "GeneralTitleUI");
    TapToLeave("GeneralTitleUI");
    EXPECT_TRUE(ui.Shows("SystemUI")) << "closing the titles goes back to the profile";
    TapToLeave("SystemUI");

    OpenRoster();
    // Sorting by agility first makes the return visible: the picker for Scribe uses the same list,
    // and afterwards neither that order nor the missing warlord may linger.
    SortBy(FILTER_AGI);
    TapToOpen("HeroListUI/btnTitle", "GeneralTitleUI");
    TapToOpen(CellOf(Scribe), "HeroListUI");
    const int chosen = Offered().at(0);
    ui.Tap(RosterJourney::CellOf(chosen) + "/nameLeft");
    ui.WaitUntilGone("HeroListUI");
    EXPECT_EQ(Client().GetHero(chosen)->Title(), Scribe);
    TapToLeave("GeneralTitleUI");
    ui.WaitFor("HeroListUI/btnTitle");
    EXPECT_EQ(Roster().CurrentFilter(), FILTER_POWER) << "the roster is browsed afresh";
    EXPECT_EQ(Roster().SortedHeroes().size(), Client().UserHeroes().Heroes().Count());
    TapToLeave("HeroListUI");
    WaitForState(GameState::Home);
}

TEST_F(TitlesJourney, ATitlesWorthReadsTheWarlordTitleAndATitlelessHeroOpensNothing)
{
    EnterHome();
    const WarlordTitleInfo& warlord = WarlordTitleInfo::Get(5);
    // Title 0 stands for a hero without one; the short wait gives a dialog time to appear before
    // its absence is checked.
    OpenHeroTitleDetail(5, 0);
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("HeroTitleDetailUI"));

    OpenHeroTitleDetail(5, Captain);
    ui.WaitFor("HeroTitleDetailUI");
    // Captain's own 5, and 10 for soldiers, are added to the bonus of warlord title 5, while the
    // row for intelligence stays hidden.
    EXPECT_EQ(ui.Read("HeroTitleDetailUI/bonusStr"), Format("+{0}", 5 + warlord.Bonus));
    EXPECT_FALSE(ui.Shows("HeroTitleDetailUI/rowInt"));
    EXPECT_EQ(ui.Read("HeroTitleDetailUI/bonusSoldiers"), Format("+{0}", 10 + warlord.Bonus));
    TapToLeave("HeroTitleDetailUI");

    // Title 13 has no cell in the dock, which ends at 12, but its worth can still be opened, and
    // here intelligence is the sum of both titles.
    OpenHeroTitleDetail(5, 13);
    ui.WaitFor("HeroTitleDetailUI");
    const GeneralTitleInfo& top = GeneralTitleInfo::Get(13);
    EXPECT_EQ(Label(ui.Find("HeroTitleDetailUI/titleName")).GetText(), Format("{0}- {1}", top.Name, warlord.Name));
    EXPECT_EQ(ui.Read("HeroTitleDetailUI/bonusInt"), Format("+{0}", top.Intelligence + warlord.Intelligence));
    ui.Shot("heroes/title-worth");
}

} // namespace
} // namespace velmor
