/*
 * Plays the roster from the home dock: sorting, the views of a cell, loyalty, retirement, the way
 * into the detail and learning a book. Tests look for a hero that fits a condition instead of
 * naming one, change the role through Edit where the starting world has no such case, and reach
 * the hero's cell through CellOf(), which also scrolls to it. Screen, client models and the
 * commands sent are then compared.
 */
#include "RosterJourney.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/text/TextData.h"
#include "features/heroes/loyalty/HeroRetireUI.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {
namespace {

using Key = std::pair<int, int>;

/// What each sort code orders by, best first; only power looks at rarity.
Key SortKey(const HeroModel& hero, int code, int year)
{
    // Pairs compare by the first value and then the second, so for power a hero of rarity 3 and
    // power 100 stands before one of rarity 2 and power 900. The other codes leave the second
    // value at 0.
    switch (code) {
    case FILTER_POWER:
        return {hero.HeroInfo().Rare, hero.Power()};
    case FILTER_LEVEL:
        return {hero.Level(), 0};
    case FILTER_AGE:
        return {year - hero.BirthYear(), 0};
    case FILTER_SUM:
        return {hero.Intelligence() + hero.Strength(), 0};
    case FILTER_INT:
        return {hero.Intelligence(), 0};
    case FILTER_STR:
        return {hero.Strength(), 0};
    case FILTER_AGI:
        return {hero.Agility(), 0};
    default:
        return {hero.Attributes().At(HeroAttributes::BINH_LUC), 0};
    }
}

TEST_F(RosterJourney, EverySortCodeOrdersTheWholeRosterAndTheCellsShowIt)
{
    EnterHome();
    OpenRoster();
    const int year = DataHelper::findCurYear(Client().ServerNow());
    // Code 0 comes last, so the roster ends on FILTER_POWER, as the final check expects.
    for (const int code : {1, 2, 3, 4, 5, 6, 7, 0}) {
        SortBy(code);
        const HeroListUI::Heroes& heroes = Roster().SortedHeroes();
        ASSERT_EQ(heroes.size(), Client().UserHeroes().Heroes().Count());
        // Compares neighbours with >=, so heroes with equal keys may stand in either order.
        for (size_t i = 1; i < heroes.size(); ++i)
            EXPECT_GE(SortKey(*heroes[i - 1], code, year), SortKey(*heroes[i], code, year))
                << "code " << code << " at " << i;
        const Ref<HeroModel>& first = heroes.front();
        EXPECT_EQ(ui.Read(CellOf(first->Id()) + "/nameLeft"), first->HeroInfo().Name);
        EXPECT_EQ(ui.Read(CellOf(first->Id()) + "/statValue"),
                  ToString(code == FILTER_AGE ? year - first->BirthYear()
                                              : UIHelper::HeroStatValue(static_cast<HeroSortCode>(code), *first)));
    }
    EXPECT_EQ(Roster().CurrentFilter(), FILTER_POWER);
}

TEST_F(RosterJourney, EachViewShowsPostsGearStatsAndSkills)
{
    EnterHome();
    // A hero without a post. The job given to it below leaves one field of its cell empty and the
    // other filled, the reverse of the posted hero.
    const Ref<HeroModel> busy = HeroWhere([](const HeroModel& hero) { return hero.Func().FuncId() < 1; });
    const int job = (*JobInfo::All().begin()).id;
    // The job ends three seconds from now, soon enough for the test to see the countdown both run
    // and stop.
    Edit([&](sandbox::Role& role) { role.Heroes.at(busy->Id()).Does = {job, Client().ServerNow() + 3, 0}; });
    OpenRoster();

    const Ref<HeroModel> posted = HeroWhere([](const HeroModel& hero) { return hero.Func().FuncId() > 0; });
    std::string cell = CellOf(posted->Id());
    EXPECT_EQ(ui.Read(cell + "/funcLeft"), FuncInfo::Get(posted->Func().FuncId()).Name);
    EXPECT_EQ(ui.Read(cell + "/cityLeft"), CastleInfo::Get(posted->Func().CastleId()).Name);
    EXPECT_TRUE(ui.Shows(cell + "/objJobEmptyLeft"));
    cell = CellOf(busy->Id());
    EXPECT_TRUE(ui.Shows(cell + "/objfuncEmptyLeft"));
    // The last digit is left open, as it depends on how much of the three seconds has passed by
    // now.
    EXPECT_THAT(ui.Read(cell + "/jobLeft"), testing::StartsWith(JobInfo::Get(job).Name + ": 0:00:0"));
    ui.Shot("heroes/roster-duties");
    // Longer than the three seconds of the job, with a margin for the label to be cleared.
    ui.Wait(4.2);
    EXPECT_FALSE(ui.Shows(cell + "/jobLeft")) << "the countdown stops once the job is over";
    EXPECT_TRUE(ui.Shows(cell + "/objJobEmptyLeft"));

    View("toggleEquipment");
    const Ref<HeroModel> warlord = Client().GetHero(Client().UserHeroes().WarlordId());
    EXPECT_TRUE(ui.Shows(CellOf(warlord->Id()) + "/HeroEquipmentSlot[2]/cellEquip"));
    ui.Shot("heroes/roster-gear");

    View("toggleStats");
    const Ref<HeroModel> loyal =
        HeroWhere([](const HeroModel& hero) { return hero.Loyal() == DataHelper::MaxLoyalty; });
    const int year = DataHelper::findCurYear(Client().ServerNow());
    // Above 69 means that a hero of 70 has the retire mark and one of 69 has not. The young hero
    // must also be below top loyalty, so that its cell shows the button for raising it.
    const Ref<HeroModel> old = HeroWhere([year](const HeroModel& hero) { return year - hero.BirthYear() > 69; });
    const Ref<HeroModel> young = HeroWhere([year](const HeroModel& hero) {
        return year - hero.BirthYear() <= 69 && hero.Loyal() < DataHelper::MaxLoyalty;
    });
    EXPECT_FALSE(ui.Shows(CellOf(loyal->Id()) + "/objLoyalInc"));
    EXPECT_EQ(ui.Read(CellOf(loyal->Id()) + "/statLoyal"), "110");
    EXPECT_TRUE(ui.Shows(CellOf(old->Id()) + "/objRetire"));
    EXPECT_EQ(ui.Read(CellOf(old->Id()) + "/statAge"), ToString(year - old->BirthYear()));
    EXPECT_FALSE(ui.Shows(CellOf(young->Id()) + "/objRetire"));
    EXPECT_TRUE(ui.Shows(CellOf(young->Id()) + "/objLoyalInc"));
    // Shows the part that comes from the hero's level, then what is added to it: with 95 in all
    // and 80 from the level it reads 80+15.
    EXPECT_EQ(ui.Read(CellOf(warlord->Id()) + "/statIntel"),
              Format("{0}+{1}", DataHelper::HeroLevelIntelligence(*warlord, Client().ServerNow()),
                     warlord->Intelligence() - DataHelper::HeroLevelIntelligence(*warlord, Client().ServerNow())));
    ui.Shot("heroes/roster-stats");

    View("toggleSkill");
    cell = CellOf(warlord->Id());
    EXPECT_EQ(ui.Read(cell + "/skillName"), SkillOfHeroInfo::Get(warlord->KyNang().Id()).Name);
    EXPECT_EQ(ui.Read(cell + "/skillLevel"), "(1)");
    ui.Shot("heroes/roster-skills");

    View("toggleFunction");
    EXPECT_TRUE(ui.Shows(CellOf(posted->Id()) + "/funcLeft")) << "the view comes back";
}

TEST_F(RosterJourney, APostOrJobTheTablesDoNotKnowReadsAsNone)
{
    EnterHome();
    const Ref<HeroModel> hero = HeroWhere([](const HeroModel& hero) { return hero.Func().FuncId() < 1; });
    Edit([&](sandbox::Role& role) {
        sandbox::Hero& sent = role.Heroes.at(hero->Id());
        // The same id, absent from the tables, is used for post and job. The job's end lies ten
        // minutes ahead, so a countdown that ran out cannot be the reason why nothing is shown.
        sent.Holds = {99'999, 0, 0};
        sent.Does = {99'999, Client().ServerNow() + 600, 0};
    });
    OpenRoster();
    const std::string cell = CellOf(hero->Id());
    EXPECT_TRUE(ui.Shows(cell + "/objfuncEmptyLeft"));
    EXPECT_TRUE(ui.Shows(cell + "/objJobEmptyLeft"));
    EXPECT_FALSE(ui.Shows(cell + "/jobLeft"));
}

// Two billion still fits an int, and the model keeps the number as sent. The limit applies to the
// drawing, which stops at five stars in the cell and in the detail.
TEST_F(RosterJourney, AHugeRebirthCountDrawsNoMoreStarsThanThereAreRebirths)
{
    EnterHome();
    const Ref<HeroModel> hero = HeroWhere([](const HeroModel& hero) { return hero.RebornCount() == 0; });
    Edit([&](sandbox::Role& role) { role.Heroes.at(hero->Id()).Reborn = 2'000'000'000; });
    OpenRoster();
    EXPECT_EQ(hero->RebornCount(), 2'000'000'000);
    EXPECT_EQ(ui.FindAll(CellOf(hero->Id()) + "/HeroDetailCell/star").size(), 5u);
    TapToOpen(CellOf(hero->Id()), "HeroDetailUI");
    EXPECT_EQ(ui.FindAll("HeroDetailTabHero/star").size(), 5u);
}

TEST_F(RosterJourney, LoyaltyRisesByGoldToAHundredAndByCashAfterConfirmingToTheTop)
{
    EnterHome();
    const Ref<HeroModel> hero = HeroWhere([](const HeroModel& hero) { return hero.Loyal() == 80; });
    OpenRoster();
    View("toggleStats");
    TapToOpen(CellOf(hero->Id()) + "/objLoyalInc", "HeroIncLoyalUI");
    // The prices agree with one cash for ten points: 3 for the way from 80 to 110, and 1 further
    // down for 100 to 110.
    EXPECT_EQ(ui.Read("HeroIncLoyalUI/costCash"), "3");
    EXPECT_EQ(ui.Read("HeroIncLoyalUI/costFood"), "20,000");
    ui.Shot("heroes/loyalty");
    TapToLeave("HeroIncLoyalUI", "buttonFood");
    // The first value tells the way of paying, 0 here and 1 for cash. The button is called
    // buttonFood, but what it spends is gold.
    EXPECT_EQ(LastSent(Command::GainLoyal, 2), (std::vector<int>{0, hero->Id()}));
    EXPECT_EQ(hero->Loyal(), 100);
    EXPECT_EQ(ui.Read(CellOf(hero->Id()) + "/statLoyal"), "100");

    TapToOpen(CellOf(hero->Id()) + "/objLoyalInc", "HeroIncLoyalUI");
    EXPECT_FALSE(ui.Shows("HeroIncLoyalUI/objIncFood")) << "gold raises loyalty no further than 100";
    EXPECT_EQ(ui.Read("HeroIncLoyalUI/costCash"), "1");
    TapToOpen("HeroIncLoyalUI/buttonCash", "ConfirmCash2UI");
    // The one command counted here is the earlier payment in gold.
    EXPECT_TRUE(server.Received(Command::GainLoyal).size() == 1) << "nothing is sent before the player confirms";
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitUntilGone("HeroIncLoyalUI");
    EXPECT_EQ(LastSent(Command::GainLoyal, 2), (std::vector<int>{1, hero->Id()}));
    EXPECT_EQ(hero->Loyal(), 110);
    EXPECT_FALSE(ui.Shows(CellOf(hero->Id()) + "/objLoyalInc"));

    // At the top the cell no longer has a button for this, so the dialog is asked for directly. A
    // message comes up in its place.
    OpenHeroIncLoyal(hero);
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::LoyaltyAtPeak));
    EXPECT_FALSE(ui.Shows("HeroIncLoyalUI"));
}

TEST_F(RosterJourney, GoldShortOfTheLoyaltyPriceIsRedAndSendsNothing)
{
    EnterHome();
    const Ref<HeroModel> hero = HeroWhere([](const HeroModel& hero) { return hero.Loyal() == 80; });
    // One below the price of 20,000.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = 19'999; });
    OpenRoster();
    View("toggleStats");
    TapToOpen(CellOf(hero->Id()) + "/objLoyalInc", "HeroIncLoyalUI");
    // Takes the label's raw text, because the colour is a tag within it.
    EXPECT_EQ(Label(ui.Find("HeroIncLoyalUI/costFood")).GetText(), "<color=#FF0000FF>20,000</color>");
    ui.Tap("HeroIncLoyalUI/buttonFood");
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntilGone("MessageUI");
    EXPECT_TRUE(server.Received(Command::GainLoyal).empty());
    EXPECT_TRUE(ui.Shows("HeroIncLoyalUI")) << "the dialog stays for another try";
}

// Covers both ends of releasing a hero from its duties: title 13 is refused before anything is
// sent, title 1 is released and the hero then retires.
TEST_F(RosterJourney, TheTopTitleIsNeverReleasedAndARetiredHeroLeavesTheRoster)
{
    EnterHome();
    OpenRoster();
    const int heroCount = Client().UserHeroes().Heroes().Count();
    const Ref<HeroModel> champion = HeroWhere([](const HeroModel& hero) { return hero.Title() == 13; });
    const Ref<HeroModel> captain = HeroWhere([](const HeroModel& hero) { return hero.Title() == 1; });
    // Plays the part of the dialog's owner. It sends the request and closes the dialog only on
    // success, so a refused retirement would leave it open and the later TapToLeave would not be
    // satisfied.
    const auto retire = [this](HeroRetireUI& dialog) {
        Flow().NET_QuyAn(dialog.Hero()->Id(), dialog.Owned([&dialog](const QuyAnResponse& reply) {
            if (reply.Success())
                dialog.Close();
        }));
    };

    OpenHeroRetire(champion, Owned(retire));
    ui.WaitFor("HeroRetireUI");
    TapToOpen("HeroRetireUI/buttonRemove", "HeroRemovePropertiesUI");
    ui.Tap("HeroRemovePropertiesUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::CannotReleaseTopTitle));
    EXPECT_TRUE(server.Received(Command::FastUnassignHero).empty());
    ui.Tap("MessageUI/buttonConfirm");
    // Both windows are closed, the upper one first, so that the captain's dialog opens on a clear
    // screen.
    TapToLeave("HeroRemovePropertiesUI", "buttonCancel");
    TapToLeave("HeroRetireUI");

    OpenHeroRetire(captain, Owned(retire));
    ui.WaitFor("HeroRetireUI");
    EXPECT_EQ(ui.Read("HeroRetireUI/heroTalk"), TextData::getClientText(Text::RetireTooYoung));
    const auto rewards = DataHelper::HeroRetireRewards(*captain);
    EXPECT_EQ(ui.FindAll("HeroRetireUI/InventoryItemCell").size(), rewards.size());
    ui.Shot("heroes/retire");
    TapToOpen("HeroRetireUI/buttonRemove", "HeroRemovePropertiesUI");
    TapToLeave("HeroRemovePropertiesUI", "buttonConfirm");
    EXPECT_EQ(LastSent(Command::FastUnassignHero, 1), (std::vector<int>{captain->Id()}));
    // The title is recorded in two places, on the hero and in the table of titles, and the release
    // has to clear both.
    EXPECT_EQ(captain->Title(), 0);
    EXPECT_EQ(Client().UserHeroes().Titles().Get(1), 0);

    TapToLeave("HeroRetireUI", "buttonRetire");
    EXPECT_EQ(LastSent(Command::QuyAn, 1), (std::vector<int>{captain->Id()}));
    // The test's own reference keeps the model alive, so its id can still be read after the client
    // has dropped the hero.
    EXPECT_FALSE(Client().GetHero(captain->Id()));
    ui.Step(2);
    EXPECT_EQ(Roster().SortedHeroes().size(), heroCount - 1);
    // The table makes no more than eight cells however long the list is: 29 heroes left still give
    // 8, and 5 would give 5.
    EXPECT_EQ(ui.FindAll("HeroListUI/HeroListCell").size(), std::min<size_t>(heroCount - 1, 8));
}

TEST_F(RosterJourney, AnOldHeroSaysTheLayoutsOwnFarewell)
{
    EnterHome();
    const int year = DataHelper::findCurYear(Client().ServerNow());
    const Ref<HeroModel> old = HeroWhere([year](const HeroModel& hero) { return year - hero.BirthYear() > 69; });
    // The callback does nothing, since only the words of the dialog matter here.
    OpenHeroRetire(old, Owned([](HeroRetireUI&) {}));
    ui.WaitFor("HeroRetireUI");
    // The farewell's wording belongs to the layout, so the test asks only that there is one and
    // that it is not the line for the young.
    EXPECT_NE(ui.Read("HeroRetireUI/heroTalk"), TextData::getClientText(Text::RetireTooYoung));
    EXPECT_FALSE(ui.Read("HeroRetireUI/heroTalk").empty());
}

TEST_F(RosterJourney, AHeroOpensInFullAndTheRosterKeepsItsOrder)
{
    EnterHome();
    OpenRoster();
    SortBy(FILTER_LEVEL);
    // The second and not the first, so that a list rebuilt in another order is more likely to be
    // noticed.
    const Ref<HeroModel> second = Roster().SortedHeroes().at(1);
    ui.Tap(CellOf(second->Id()) + "/nameLeft");
    ui.WaitFor("HeroDetailUI/detailContentHero");
    TapToLeave("HeroDetailUI");
    EXPECT_EQ(Roster().SortedHeroes().at(1), second);
    EXPECT_EQ(Roster().CurrentFilter(), FILTER_LEVEL);
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

TEST_F(RosterJourney, ARetirementFromTheDetailLeavesTheRosterOneShorter)
{
    EnterHome();
    OpenRoster();
    const size_t before = Roster().SortedHeroes().size();
    // No title and no post, so the hero can retire at once, without the release that the captain
    // needed.
    const Ref<HeroModel> hero =
        HeroWhere([](const HeroModel& hero) { return hero.Title() == 0 && hero.Func().FuncId() < 1; });
    ui.Tap(CellOf(hero->Id()) + "/nameLeft");
    ui.WaitFor("HeroDetailUI/detailContentHero");
    TapToOpen("HeroDetailUI/objRetire", "HeroRetireUI");
    TapToLeave("HeroRetireUI", "buttonRetire");
    ui.WaitFor("HeroDetailUI/overlay");
    ui.Shot("heroes/retired");
    EXPECT_FALSE(Client().GetHero(hero->Id()));
    EXPECT_EQ(Roster().SortedHeroes().size(), before - 1) << "the detail pages through the roster's new list";
    // The overlay lies over the detail after the retirement and has to be tapped away before the
    // window can be left.
    ui.Tap("HeroDetailUI/buttonOverlay");
    TapToLeave("HeroDetailUI");
    // The table is asked as well as the list, because it could still hold the old number of rows.
    EXPECT_EQ(TableView(ui.Find("HeroListUI/table")).RowCount(), static_cast<int>(before - 1));
}

TEST_F(RosterJourney, ABookIsLearnedFromTheRostersTacticSlot)
{
    EnterHome();
    OpenRoster();
    View("toggleSkill");
    const Ref<HeroModel> first = Roster().SortedHeroes().front();
    // Tactics come first in the cell, then stratagems.
    const int slot = first->ChienPhap().At(0) > 0 ? 1 : 0;
    // Slot 1 is used only if slot 0 is taken. If both are filled the test stops here, as there
    // would be no place to learn into.
    ASSERT_EQ(first->ChienPhap().At(slot), 0);
    const std::string place = Format("{0}/HeroListTacticSlot[{1}]", CellOf(first->Id()), slot);
    EXPECT_TRUE(ui.Shows(place + "/add"));
    ui.Tap(place);
    ui.WaitFor("HeroLearnBinhPhapUI/table");
    ui.Tap("HeroLearnBinhPhapUI/buttonUse");
    ui.WaitUntilGone("HeroLearnBinhPhapUI");
    const std::vector<int> sent = LastSent(Command::UseItem, 3);
    ASSERT_FALSE(sent.empty());
    EXPECT_GT(first->ChienPhap().At(slot), 0);
    // The path is worked out anew, since learning may have changed the list and with it the cell
    // that shows the hero.
    EXPECT_FALSE(ui.Shows(Format("{0}/HeroListTacticSlot[{1}]/add", CellOf(first->Id()), slot)));
    EXPECT_TRUE(ui.Shows(Format("{0}/HeroListTacticSlot[{1}]/icon", CellOf(first->Id()), slot)));
}

} // namespace
} // namespace velmor
