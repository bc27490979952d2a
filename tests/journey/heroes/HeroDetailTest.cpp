/*
 * These journeys compare what the hero detail screen's labels, tabs and charts show with the
 * sandbox role on the server, the client's model and the data tables. A case enters the home,
 * finds or edits its heroes, and then opens the screen on one of them with OpenOwn. Paging goes by
 * position in the list that OwnHeroes returns, so a case that adds heroes has to do so before it
 * takes that list. One helper also adds a row to the static hero table, which the other cases in
 * the process may then meet.
 */
#include "HeroDetailJourney.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/HeroStoryInfo.h"
#include "data/tables/heroes/LienHopInfo.h"
#include "data/tables/heroes/LienKetInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "features/heroes/detail/HeroDetailTabHero.h"
#include "framework/ui/StringHelper.h"
#include "sandbox/world/HeroLearning.h"
#include "sandbox/world/Progress.h"
#include "state/rules/heroes/HeroStats.h"
#include "state/rules/heroes/LinkChart.h"
#include "ui_common/heroes/HeroDisplay.h"

#include <numeric>

namespace velmor {
namespace {

using testing::HasSubstr;

class HeroDetailTest : public HeroDetailJourney {};

TEST_F(HeroDetailTest, ShowsTheServersFiguresForEachHero)
{
    EnterHome();
    // Two rebirths are asked for because later checks depend on the number: two stars are counted,
    // and row 3 of RebornInfo gives the level for the next rebirth.
    const int heroId = FindHero([](const HeroModel& hero) { return hero.RebornCount() == 2; });
    OpenOwn(heroId);
    // The expected figures come from the server's hero; the client's model serves for what is
    // worked out against the clock, such as the age.
    const sandbox::Hero held = RoleNow().Heroes.at(heroId);
    const HeroModel& hero = *Client().GetHero(heroId);

    EXPECT_EQ(ShownName(), HeroInfo::Get(heroId).Name);
    EXPECT_EQ(Shown("level"), ToString(held.Level));
    // Exp is a running total and a table row holds the total at which its level starts, so the
    // label and the bar show the part earned within the level. With rows of 1,000 and 3,000 and a
    // total of 1,500 they would show "500/2,000" and 0.25. The hero needs a next level in the
    // table.
    const int from = HeroExpInfo::Get(held.Level).Exp, to = HeroExpInfo::Get(held.Level + 1).Exp;
    EXPECT_EQ(Shown("exp"), Format("{0}/{1}", StringHelper::FormatNumberDecimal(held.Exp - from),
                                   StringHelper::FormatNumberDecimal(to - from)));
    EXPECT_DOUBLE_EQ(Slider(ui.Find("HeroDetailUI/expBar")).Value(), double(held.Exp - from) / (to - from));
    // The power shown is the plain sum of the attributes, BINH_LUC included if the array holds it,
    // as the whole array is added up.
    EXPECT_EQ(Shown("powerStat"),
              StringHelper::FormatNumber(std::accumulate(held.Attributes.begin(), held.Attributes.end(), 0)));
    // Each stat reads as the hero's own value at its level, then what the rest adds to reach the server's figure.
    const int64_t now = Client().ServerNow();
    const struct {
        const char* Id;
        int Own;
        int Server;
    } stats[] = {{"strengthStat", DataHelper::HeroLevelStrength(hero, now), held.Attributes[HeroAttributes::STRENGTH]},
                 {"intelligenceStat", DataHelper::HeroLevelIntelligence(hero, now),
                  held.Attributes[HeroAttributes::INTELLIGENCE]},
                 {"agilityStat", DataHelper::HeroLevelAgility(hero, now), held.Attributes[HeroAttributes::AGILITY]},
                 {"soldiersStat", DataHelper::HeroLevelSoldiers(hero, now), held.Attributes[HeroAttributes::SOLDIERS]}};
    for (const auto& stat : stats) {
        // An own value of 115 against 199 on the server reads "115+84". When the server's figure
        // is no higher than the own value, it stands alone without a plus.
        const std::string expected = stat.Server > stat.Own
                                         ? Format("{0}+{1}", StringHelper::FormatNumberDecimal(stat.Own),
                                                  StringHelper::FormatNumberDecimal(stat.Server - stat.Own))
                                         : ToString(stat.Server);
        EXPECT_EQ(Shown(stat.Id), expected) << stat.Id;
    }
    EXPECT_EQ(Shown("binhlucStat"), StringHelper::FormatNumberDecimal(held.Attributes[HeroAttributes::BINH_LUC]));
    EXPECT_EQ(ui.FindAll("HeroDetailUI/objGroupRare/star").size(), 2u);
    EXPECT_EQ(Shown("rebornLevel"), Format("Rebirth at level {0}", RebornInfo::Get(3).NeedLevel));
    EXPECT_EQ(Shown("age"), ToString(hero.Age(now)));
    EXPECT_FALSE(ui.Shows("HeroDetailUI/objAgeRetire"));
    ui.Shot("heroes/detail/hero-tab");
}

/// What equipment, gems and titles add to a figure that reads "115+84".
int Added(const std::string& figure)
{
    // Thousands separators must go before the parse, as stoi stops at a comma: "115+1,084" gives
    // 1084, where the comma left in would give 1. A figure without a plus has nothing added and
    // gives 0.
    const size_t plus = figure.find('+');
    return plus == std::string::npos ? 0 : std::stoi(Replace(figure.substr(plus + 1), ",", ""));
}

TEST_F(HeroDetailTest, ATitleAndASocketedGemRaiseTheFiguresShown)
{
    // RadiantGarnetMelee is what one such gem adds to the "giapchien" figure; the last check
    // relies on it.
    constexpr int Scribe = 7, RadiantGarnet = 3, RadiantGarnetMelee = 24;
    EnterHome();
    int heroId = 0, pieceId = 0;
    // A hero who may bear a title puts on a helmet from the bag, with its first socket open.
    Edit([&](sandbox::Role& role) {
        // The result is dereferenced at once, so the role must hold at least one hero besides the
        // warlord. The same holds for the helmet looked for in the bag.
        heroId = std::ranges::find_if(role.Heroes, [&](const auto& hero) { return hero.first != role.Warlord; })->first;
        const auto helmet = std::ranges::find_if(role.Bag, [](const auto& piece) {
            return ClothesInfo::Get(piece.second.at(Equipment::ITEM_TYPE)).Type == EquipmentType::Helmet;
        });
        // The piece is copied to the hero before the bag's entry is erased, because erasing it
        // invalidates the iterator that the copy reads from.
        sandbox::Piece& worn = role.Heroes[heroId].Worn[EquipmentType::Helmet] = helmet->second;
        role.Bag.erase(helmet);
        // The gem is later placed in socket 1, so that socket has to be open by then; the role
        // also gets exactly one gem to place.
        worn.at(Equipment::GEM_1) = Equipment::OpenSocket;
        pieceId = worn.at(Equipment::ID);
        role.Gems[RadiantGarnet] = 1;
        sandbox::RefreshHeroes(role);
    });
    OpenOwn(heroId);
    const auto read = [&](const char* figure) { return ui.Read(Format("detailContentHero/{0}", figure)); };
    // Both figures are read before the title and the gem are given, as the baseline for the later
    // comparisons.
    const std::string intelligence = read("intelligence"), melee = read("giapchien");

    // The title is assigned by a direct request while the detail stays open, so the new figure has
    // to reach a screen that is already drawn.
    Flow().NET_AssignGeneralTitle(heroId, Scribe, false, Owned([](bool) {}));
    ui.Wait(0.5);
    TapToOpen("detailContentHero/buttonTitle", "HeroTitleDetailUI");
    const int worth = Added(ui.Read("HeroTitleDetailUI/bonusInt"));
    TapToLeave("HeroTitleDetailUI");
    // A title worth nothing would let the next comparison pass without any change on the screen.
    EXPECT_GT(worth, 0);
    EXPECT_EQ(Added(read("intelligence")), Added(intelligence) + worth) << "the title's worth";

    // The detail redraws as it opens again, as it does when the piece's window closes.
    Flow().NET_EquipmentPlaceGem(pieceId, RadiantGarnet, heroId, 1, Owned([](bool) {}));
    ui.Wait(0.5);
    TapToLeave("HeroDetailUI");
    OpenOwn(heroId);
    // This figure is one number with no plus, so the gem shows in the total itself: "1,180" would
    // become "1,204".
    EXPECT_EQ(read("giapchien"),
              StringHelper::FormatNumberDecimal(std::stoi(Replace(melee, ",", "")) + RadiantGarnetMelee));
}

TEST_F(HeroDetailTest, MarksOldAgeAndColoursLoyalty)
{
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Func().FuncId() == 0; });
    Edit([heroId](sandbox::Role& role) {
        // Eighty years are taken off the birth year, whatever it was, which brings the hero to the
        // age that the label shows as "90+".
        role.Heroes.at(heroId).BirthYear -= 80;
        role.Heroes.at(heroId).Loyal = 70;
    });
    OpenOwn(heroId);
    EXPECT_EQ(Shown("age"), "90+");
    // The red of the age is written into the label's text, so the raw text is searched. Loyalty is
    // coloured through the label's own colour, which is compared by channel below.
    EXPECT_THAT(Label(ui.Find("HeroDetailUI/age")).GetText(), HasSubstr("ff0000"));
    EXPECT_TRUE(ui.Shows("HeroDetailUI/objAgeRetire"));
    EXPECT_EQ(Shown("loyal"), "70");
    const Color shown = Label(ui.Find("HeroDetailUI/loyal")).GetColor(), expected = UIHelper::LoyalColor(70);
    // The tolerance is one step of an 8-bit colour channel, enough to absorb rounding in a stored
    // colour.
    EXPECT_NEAR(shown.r, expected.r, 1 / 255.0);
    EXPECT_NEAR(shown.g, expected.g, 1 / 255.0);
    EXPECT_NEAR(shown.b, expected.b, 1 / 255.0);
    TapToOpen("HeroDetailUI/objAgeRetire", "HeroOldInfoUI");
    ui.Shot("heroes/detail/old-age");
    TapToLeave("HeroOldInfoUI");
}

/// A hero of the rarity that has no links, which the sample realm lacks.
int AddUnlinkedHero()
{
    constexpr int UnlinkedId = 9001;
    // The row is added once and found again by later calls, so more than one case can ask for this
    // hero.
    if (!HeroInfo::Contains(UnlinkedId)) {
        // Starting from a copy of row 1 leaves the fields not set below with values from a real
        // row; the id must change before the row is added, or it would clash with its source.
        HeroInfo row = HeroInfo::Get(1);
        row.id = UnlinkedId;
        row.Name = "Ulric the Nameless";
        row.Rare = 3;
        row.LienKet = row.LienHop = 0;
        HeroInfo::Add(row);
    }
    return UnlinkedId;
}

TEST_F(HeroDetailTest, PagingKeepsTheTabAndTheLinksFollowTheHeroShown)
{
    EnterHome();
    const int unlinked = AddUnlinkedHero();
    Edit([unlinked](sandbox::Role& role) {
        // Indexing creates the hero, so the fields that matter are filled in by hand. Exp is set
        // to the start of level 5 to agree with the level, and the birth year is borrowed from the
        // first hero in the role.
        sandbox::Hero& hero = role.Heroes[unlinked];
        hero.Level = 5;
        hero.Exp = HeroExpInfo::Get(5).Exp;
        hero.BirthYear = role.Heroes.begin()->second.BirthYear;
    });
    // Taken after the edit so that the list includes the unlinked hero, whose position IndexOf
    // needs below.
    const Heroes heroes = OwnHeroes();
    const int first = heroes[1]->Id(), second = heroes[4]->Id();
    OpenOwn(first);
    EXPECT_TRUE(IsOn("tabHero"));
    ui.Tap("HeroDetailUI/tabLienKet");
    // A match on the first 20 bytes of the story is enough to tell whose story is shown, whatever
    // else the label holds.
    EXPECT_THAT(Shown("tieusu"), HasSubstr(HeroStoryInfo::Get(HeroInfo::Get(first).Story).Story.substr(0, 20)));

    Page(4);
    EXPECT_EQ(ShownName(), HeroInfo::Get(second).Name);
    EXPECT_TRUE(IsOn("tabLienKet"));
    EXPECT_THAT(Shown("tieusu"), HasSubstr(HeroStoryInfo::Get(HeroInfo::Get(second).Story).Story.substr(0, 20)));

    // A hero without links is shown on the hero tab, and the links come back with the next hero.
    Page(IndexOf(heroes, unlinked));
    EXPECT_EQ(ShownName(), "Ulric the Nameless");
    EXPECT_TRUE(IsOn("tabHero"));
    EXPECT_FALSE(ui.Shows("HeroDetailUI/tabLienKet"));
    EXPECT_EQ(Shown("level"), "5");
    // The links tab is offered again, but the screen stays on the hero tab that it fell back to
    // rather than returning to the links.
    Page(1);
    EXPECT_TRUE(ui.Shows("HeroDetailUI/tabLienKet"));
    EXPECT_TRUE(IsOn("tabHero"));

    ui.Tap("HeroDetailUI/tabSkill");
    Page(4);
    EXPECT_TRUE(IsOn("tabSkill"));
    EXPECT_EQ(ShownName(), HeroInfo::Get(second).Name);
    TapToLeave("HeroDetailUI");

    // Opened on the unlinked hero, the screen never offers the links.
    OpenOwn(unlinked, HeroDetailTab::LienKet);
    EXPECT_TRUE(IsOn("tabHero"));
    EXPECT_FALSE(ui.Shows("HeroDetailUI/tabLienKet"));
}

// The tabs other than the hero's are made the first time they are chosen, and must then show the hero paged to.
TEST_F(HeroDetailTest, ATabFirstChosenAfterPagingShowsTheHeroPagedTo)
{
    EnterHome();
    const Heroes heroes = OwnHeroes();
    const int first = heroes[1]->Id(), second = heroes[4]->Id();
    OpenOwn(first);
    Page(4);
    ui.Tap("HeroDetailUI/tabLienKet");
    EXPECT_THAT(Shown("tieusu"), HasSubstr(HeroStoryInfo::Get(HeroInfo::Get(second).Story).Story.substr(0, 20)));
    ui.Tap("HeroDetailUI/tabSkill");
    // This name comes from a skills tab made after paging. The second half makes the tab for the
    // first hero and then pages, and both routes must end on the same name.
    const std::string pagedTo = ui.Read("HeroDetailTabSkill/skillName");
    TapToLeave("HeroDetailUI");

    OpenOwn(first, HeroDetailTab::Skill);
    // Were the two names equal, the last check would pass even if paging left the tab unchanged.
    ASSERT_NE(ui.Read("HeroDetailTabSkill/skillName"), pagedTo) << "the two heroes' skills tell them apart";
    Page(4);
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillName"), pagedTo);
}

// A push on the hero shown reaches the skills tab whether it is still unmade or made and hidden behind another tab.
TEST_F(HeroDetailTest, TheSkillsTabShowsAPushOnItsHeroMadeOrNot)
{
    constexpr int Spearhead = 1, Relentless = 2;
    EnterHome();
    const int warlord = Client().UserHeroes().WarlordId();
    // Changes the warlord's skill on the server, then steps the interface so that the open screen
    // can take the push. The four numbers are skill id, exp, level and total level.
    const auto learn = [this, warlord](int skill) {
        Edit([warlord, skill](sandbox::Role& role) { sandbox::LearningHero(role, warlord).KyNang = {skill, 0, 1, 1}; });
        ui.Step();
    };
    OpenOwn(warlord);
    // The screen opened on the hero tab, so the skills tab has not been made when this push
    // arrives. The second push comes after that tab was made and then hidden.
    learn(Spearhead);
    ui.Tap("HeroDetailUI/tabSkill");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillName"), "Spearhead (Lv.1)");
    ui.Tap("HeroDetailUI/tabHero");
    learn(Relentless);
    ui.Tap("HeroDetailUI/tabSkill");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillName"), "Relentless (Lv.1)");
}

TEST_F(HeroDetailTest, LinkChartsFollowTheHerosTableRow)
{
    EnterHome();
    // The hero needs both kinds of link, since the table rows of both are looked up below, and an
    // effect for the first kind.
    const int heroId = FindHero([](const HeroModel& hero) {
        return hero.HeroInfo().LienKet > 0 && hero.HeroInfo().EffLienKet > 0 && hero.HeroInfo().LienHop > 0;
    });
    OpenOwn(heroId, HeroDetailTab::LienKet);
    const HeroInfo& info = HeroInfo::Get(heroId);
    const auto values = [&](const char* graph) {
        return ui.Find(std::string("HeroDetailUI/") + graph).Property<std::vector<float>>("values");
    };
    const DataHelper::LinkChart chart = DataHelper::HeroLinkChart(info);
    // Turns chart axes into the plain list of floats that a graph exposes as its "values", so that
    // the two can be compared whole, order included.
    const auto shares = [](const auto& axes) {
        std::vector<float> all;
        for (const DataHelper::ChartAxis& axis : axes)
            all.push_back(axis.Share());
        return all;
    };
    // The detail chart comes first.
    EXPECT_TRUE(IsOn("toggleDetail"));
    EXPECT_EQ(values("detailGraph"), shares(chart.Detail));

    // At most five portraits are drawn for a group: a link of seven heroes shows 5, a link of
    // three shows 3.
    const size_t members = std::min<size_t>(LienKetInfo::Get(info.LienKet).heroes.size(), 5);
    const size_t combined = std::min<size_t>(LienHopInfo::Get(info.LienHop).heroes.size(), 5);
    EXPECT_EQ(ui.FindAll("HeroDetailUI/objLienKet/HeroAvatarActiveStatus").size(), members);
    EXPECT_EQ(ui.FindAll("HeroDetailUI/objLienHop/HeroAvatarActiveStatus").size(), combined);
    ui.Shot("heroes/detail/links");
    ui.Tap("HeroDetailUI/toggleBasic");
    EXPECT_THAT(Shown("strBase"), HasSubstr(Format("+{0}", DataHelper::HeroDevStrength(*Client().GetHero(heroId)))));
    EXPECT_EQ(values("statGraph"), shares(chart.Basic));
    ui.Shot("heroes/detail/links-base");
}

TEST_F(HeroDetailTest, AtMostTwentyPortraitsStayLoaded)
{
    EnterHome();
    // Enough heroes to page through 25 portraits.
    Edit([](sandbox::Role& role) {
        for (const HeroInfo& info : HeroInfo::All()) {
            if (role.Heroes.size() >= 25)
                break;
            // Heroes of rarity 3 are passed over, which also keeps out the unlinked hero if
            // another case has already put its row in the table.
            if (!role.Heroes.contains(info.id) && info.Rare != 3) {
                sandbox::Hero& hero = role.Heroes[info.id];
                hero.Exp = HeroExpInfo::Get(3).Exp;
                hero.Level = 3;
                hero.BirthYear = role.Heroes.begin()->second.BirthYear;
            }
        }
    });
    const Heroes heroes = OwnHeroes();
    // Paging goes up to row 24, so the journey cannot go on with fewer than 25 heroes.
    ASSERT_GE(heroes.size(), 25u);
    OpenOwn(heroes[0]->Id());
    ui.Step(3);
    EXPECT_EQ(HeroDetailTabHero::CachedImageCount(), 1);
    // Each pair is the last row paged to and the portraits loaded by then. Rows 0 to 19 make 20;
    // row 20 brings in one more and ten are dropped, 20 + 1 - 10 = 11; rows 21 to 24 add four, 15.
    const std::pair<int, int> loadedAfter[] = {{19, 20}, {20, 11}, {24, 15}};
    // The row carries over from one pair to the next, so the portraits are visited in one unbroken
    // run.
    int row = 1;
    for (const auto& [last, loaded] : loadedAfter) {
        for (; row <= last; ++row) {
            Page(row);
            ui.Step(2);
        }
        EXPECT_EQ(HeroDetailTabHero::CachedImageCount(), loaded) << "after row " << last;
    }
    // Paging back to a portrait still loaded loads nothing.
    Page(22);
    ui.Step(2);
    EXPECT_EQ(HeroDetailTabHero::CachedImageCount(), 15);
    TapToLeave("HeroDetailUI");
    // Closing the screen lets go of the portraits it had loaded.
    EXPECT_EQ(HeroDetailTabHero::CachedImageCount(), 0);
}

} // namespace
} // namespace velmor
