/*
 * Tests the hero widgets from the text helpers up to whole dialogs. The fixture feeds heroes into
 * the client as sync messages, and the widgets then read them from the client's models. Most list
 * tests show those heroes in a HeroSelectList, tap cells by index and look at what OnSelect hands
 * over, where a null hero stands for the remove entry. Dialog and animation tests wait for the
 * screen to settle before they read it.
 */
#include "base/Format.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "engine/widgets/RichText.h"
#include "framework/sync/SyncData.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/rewards/GiftPack.h"
#include "ui/widgets/WidgetFixture.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/BattleRewardHeroExp.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/heroes/HeroRemovePropertiesUI.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/heroes/HeroStoryUI.h"
#include "ui_common/heroes/RecruitAnimEffect.h"
#include "ui_common/widgets/AmountPicker.h"
#include "ui_common/widgets/CostRow.h"

using namespace velmor;
using testing::ElementsAre;

namespace {

// Tests name just the fields they care about. Designated initialisers must follow the order of
// declaration, so moving a field breaks callers that name it together with others.
struct Traits {
    int Level = 1;
    int Power = 0;
    int Age = 30;
    int Rebirths = 0;
    int Title = 0;
    bool Busy = false;
};

/// In the sample realm heroes 1 to 3 are rare, and 4 to 7 common.
class HeroWidgets : public WidgetFixture {
protected:
    // Builds the encoded form of one hero and passes it through NetSync, so the model is filled by
    // the same decoding that a sync message goes through. The returned model is looked up
    // afterwards by id.
    Ref<HeroModel> AddHero(int id, const Traits& traits = {})
    {
        const HeroInfo& info = HeroInfo::Get(id);
        const auto now = static_cast<int>(Client().ServerNow());
        // The message carries a year, not an age, so the age is subtracted from the current one.
        // Experience is set 100 past the start of the level. The busy flag becomes an end time:
        // 600 ahead of the server clock, or 1 behind it for a hero who is free.
        const FBEncode hero = MapElement(id)
                                  .addInt(0, id)
                                  .addInt(1, 100)
                                  .addInt(2, DataHelper::findCurYear(now) - traits.Age)
                                  .addLong(3, HeroExpInfo::Get(traits.Level).Exp + 100)
                                  .addInt(4, traits.Level)
                                  .addInt(5, traits.Rebirths)
                                  .addArrayInt(6, {info.Skill, 0, 2, 3})
                                  .addArrayInt(9, {1, traits.Busy ? now + 600 : now - 1})
                                  .addInt(20, traits.Power)
                                  .addArrayInt(21, {0, info.Strength + 90, info.Agility, info.Intelligence, 1250})
                                  .addInt(22, traits.Title);
        Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_HEROES).addArrayObject(0, {hero})));
        return Client().GetHero(id);
    }

    /// 0 is the remove entry.
    std::vector<int> Listed() const
    {
        // Walks the list in display order, so comparing the result checks sorting, filtering and
        // the place of the remove entry at once.
        std::vector<int> ids;
        for (int index = 0; index < list.GetHeroCount(); ++index)
            ids.push_back(list.GetHero(index) ? list.GetHero(index)->Id() : 0);
        return ids;
    }

    HeroSelectList& list = Part<HeroSelectList>("heroes");
};

TEST(HeroDisplay, StatsShowTheBonusApartAndAgeInRed)
{
    // Columns are base, stat, age effect and expected text. A stat of 1500 over a base of 1480
    // prints the base and a green +20. With 500 below its base of 520 there is no bonus to split
    // off, and the stat itself is printed. An age effect of 110 or 90 gives red, and 100 leaves
    // the colour alone.
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 500, 100, "500"},
        {520, 1500, 110, "<color=red>1500</color>"},
        {520, 500, 90, "<color=red>500</color>"},
        {520, 500, 100, "500"},
        {1480, 1500, 100, "1,480<color=#00FF1EFF>+20</color>"},
        {480, 500, 90, "<color=red>480</color><color=#00FF1EFF>+20</color>"},
    };
    for (const auto& [base, stat, ageEffect, text] : cases)
        EXPECT_EQ(UIHelper::HeroStats(base, stat, ageEffect), text);
    // Ninety is the last age printed as a number.
    EXPECT_EQ(UIHelper::HeroAge(90), "90");
    EXPECT_EQ(UIHelper::HeroAge(91), "<color=#ff0000>90+</color>");
}

TEST_F(HeroWidgets, NamesTitlesAndSkillsCarryTheirColoursAsTheirTagsAreSpelt)
{
    const Ref<HeroModel> rare = AddHero(1, {.Title = 1});
    const HeroInfo& common = HeroInfo::Get(4);
    EXPECT_EQ(UIHelper::HeroName(common), Format("<color=#E8D18EFF>{0}</color>", common.Name));
    const Label label(ui.Open("Label"));
    UIHelper::SetHeroName(label, *rare, false);
    // The title comes before the name, and each has its own colour tag.
    EXPECT_EQ(label.GetText(), Format("<color=#FFD409FF>{0}</color> <color=#AF17BFFF>{1}</color>",
                                      GeneralTitleInfo::Get(1).Name, rare->HeroInfo().Name));
    EXPECT_EQ(UIHelper::SkillNameAndLevel("Volley", 3, 2), "Volley (Lv.3<color=#00ff00>+2</color>)");
    EXPECT_EQ(UIHelper::SkillNameAndLevel("Volley", 3, 0), "Volley (Lv.3)");
}

TEST(HeroDisplay, LoyaltyRunsFromRedThroughWhiteToGreen)
{
    EXPECT_EQ(UIHelper::LoyalColor(0), (Color{1, 0, 0}));
    EXPECT_EQ(UIHelper::LoyalColor(55), (Color{1, 0, 0}));
    // Blue tells white from both ends of the scale, as it is 0 in pure red and in pure green.
    EXPECT_NEAR(UIHelper::LoyalColor(100).b, 1, 0.01);
    EXPECT_EQ(UIHelper::LoyalColor(110), (Color{0, 1, 0}));
}

TEST_F(HeroWidgets, ASkillsEffectIsWordedByItsType)
{
    const Ref<HeroModel> hero = AddHero(1);
    // This is a copy, so each pass must put it back into the table with Add before the helper can
    // see the new type.
    SkillOfHeroInfo skill = SkillOfHeroInfo::Get(hero->KyNang().Id());
    skill.Stats = 0.25f;
    skill.EffectDescription = "Effect";
    // The same 0.25 reads as 62%, as 0.75% or as no figure at all, depending on the type.
    // PlainText strips the tags, so colours are not compared.
    for (const auto& [type, text] : {std::pair{3, "Effect: +62%"}, {4, "Effect: +0.75%"}, {9, "Effect"}}) {
        skill.EffectType = type;
        SkillOfHeroInfo::Add(skill);
        EXPECT_EQ(RichText::PlainText(UIHelper::HeroSkillEffect(*hero)), text);
    }
}

TEST_F(HeroWidgets, ThePickerSortsWithRarityAsTheTieBreakAndKeepsTheRemoveEntryFirst)
{
    AddHero(4, {.Level = 50, .Power = 100, .Age = 20});
    AddHero(1, {.Level = 5, .Power = 100, .Age = 40});
    AddHero(5, {.Level = 9, .Power = 300, .Age = 60});
    list.Show(HeroSelectList::PlayerHeroes(), FILTER_POWER, false, true);
    // Heroes 1 and 4 tie at 100 power, and the rare hero 1 goes first.
    EXPECT_THAT(Listed(), ElementsAre(0, 5, 1, 4));
    list.RefreshFilter(FILTER_LEVEL, false);
    // By level, rarity outranks the number: hero 1 leads at level 5, then the common heroes follow
    // at 50 and 9.
    EXPECT_THAT(Listed(), ElementsAre(0, 1, 4, 5));
    ui.Tap("buttonSort");
    // Flipping the order reverses the heroes but leaves the remove entry at the top.
    EXPECT_THAT(Listed(), ElementsAre(0, 5, 4, 1));
    list.RefreshFilter(FILTER_AGE, false);
    // The flipped order outlives a change of filter, so ages run upwards: 20, 40, 60.
    EXPECT_THAT(Listed(), ElementsAre(0, 4, 1, 5));

    std::vector<int> picked;
    list.OnSelect.Add(Owned([&](const Ref<HeroModel>& hero) { picked.push_back(hero ? hero->Id() : 0); }));
    // Cell 3 is hero 5, the oldest. Cell 0 is the remove entry, which reports a null hero.
    ui.Tap("HeroSelectCell[3]");
    ui.Tap("HeroSelectCell[0]");
    EXPECT_THAT(picked, ElementsAre(5, 0));
}

TEST_F(HeroWidgets, AListenerOnACellHearsThePickThatRedrawsTheCells)
{
    AddHero(4);
    AddHero(5);
    list.Show(HeroSelectList::PlayerHeroes(), FILTER_POWER, false, false);
    // What a tutorial hooks: the cell's own button, heard after the pick marks the chosen cell.
    int heard = 0;
    // The listener sits on the cell's button while the pick redraws the cells, so a redraw that
    // replaced the button or cleared its listeners would leave the count at 0.
    Button(list.GetHeroCellAtIndex(1)).OnClick().Add(Owned([&] { ++heard; }));
    Ref<HeroModel> picked;
    list.OnSelect.Add(Owned([&](const Ref<HeroModel>& hero) { picked = hero; }));
    ui.Tap("HeroSelectCell[1]");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(picked, list.GetHero(1));
}

TEST_F(HeroWidgets, TheFilterDialogShowsBusyHeroesAndIsRemembered)
{
    const Ref<HeroModel> away = AddHero(1, {.Busy = true});
    list.Show({away}, FILTER_INT, false, false);
    // The one hero offered is busy and the list starts out showing ready heroes, so it is empty
    // until the toggle is switched.
    EXPECT_EQ(list.FindHero(away), -1);
    EXPECT_TRUE(ui.Shows("noHeroAvailable"));
    ui.Shot("widgets/picker-empty");

    ui.Tap("buttonFilter");
    ui.Tap("SelectHeroListFilterUI/'Age'");
    ui.Tap("toggleReadyHeroesOnly");
    ui.Shot("widgets/picker-filter");
    ui.Tap("SelectHeroListFilterUI/buttonConfirm");
    // The choices take effect on confirming, so the list is read once the dialog has gone.
    ui.WaitUntilGone("SelectHeroListFilterUI");
    // The cell now shows the stat that is sorted by, here the default age of 30.
    EXPECT_EQ(ui.Read("HeroSelectCell/statValue"), "30");
    EXPECT_TRUE(ui.Shows("HeroSelectCell/objBusy"));
    EXPECT_FALSE(ui.Shows("noHeroAvailable"));
    // The setting is read from the class, not from this list, so it outlasts the widget.
    EXPECT_TRUE(HeroSelectList::SelectShowHeroBusy());
}

TEST_F(HeroWidgets, AnErrandShowsTheChosenHeroAndWhatItCosts)
{
    // Level and power both rise with the id, so sorting by power puts hero 12 in cell 1 and hero
    // 11 in cell 2, after the remove entry.
    for (int id = 1; id <= 12; ++id)
        AddHero(id, {.Level = id * 3, .Power = id * 1234, .Rebirths = id % 4, .Title = id + 2, .Busy = id == 9});
    auto& seat = Part<HeroAssignDetail>("seat");
    list.OnSelect.Add(Owned([&](const Ref<HeroModel>& hero) { seat.ShowHero(hero); }));
    list.Show(HeroSelectList::PlayerHeroes(), FILTER_POWER, true, true);
    seat.SetProficiency(85);
    Part<AmountPicker>("amount").SetRange({0, 1200});
    Part<AmountPicker>("amount").SetAmount(860);
    Part<AmountPicker>("amount").SetSuffix("/1,200");
    Part<CostRow>("food").Show(ResourceType::Food, 12'500);
    Part<CostRow>("turns").Show(ResourceType::Turn, 5);
    EXPECT_EQ(ui.Read("turns/costOwned"), Format("/ {0}", Client().RealTurns()));

    ui.Tap("HeroSelectCell[2]");
    // Hero 11 has level 11 * 3 = 33.
    EXPECT_EQ(ui.Read("seat/heroLevel"), "33");
    // The 2 and 3 in the synced skill array appear as level 2 with a bonus of 1.
    EXPECT_THAT(ui.Read("seat/skillName"), testing::EndsWith("(Lv.2+1)"));
    ui.Shot("widgets/errand");
    ui.GetScene().SetTranslation("vi");
    ui.Tap("HeroSelectCell[3]");
    ui.Shot("widgets/errand-vi");
    // The remove entry passes a null hero on to the seat, which swaps its detail for the empty
    // state.
    ui.Tap("HeroSelectCell[0]");
    EXPECT_TRUE(ui.Shows("objHeroEmpty"));
    EXPECT_FALSE(ui.Shows("objHeroDetail"));
}

TEST_F(HeroWidgets, TheBearerOfTheTopTitleCannotBeReleased)
{
    int confirmed = 0;
    // The order matters: the untitled hero raises the count to 1, and the titled one must then
    // leave it there.
    for (const int title : {0, TopGeneralTitle}) {
        OpenDialog<HeroRemovePropertiesUI>("UI/HeroRemovePropertiesUI", Owned([&](HeroRemovePropertiesUI& dialog) {
                                               dialog.Show(AddHero(1, {.Title = title}), Owned([&] {
                                                               ++confirmed;
                                                               dialog.Close();
                                                           }));
                                           }));
        ui.WaitFor("textProperties");
        ui.Shot("widgets/release");
        ui.Tap("HeroRemovePropertiesUI/buttonConfirm");
        ui.Wait(1);
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(ui.ShowsText("cannot be released"), title == TopGeneralTitle);
    }
}

TEST_F(HeroWidgets, TheStoryDialogNamesItsHero)
{
    OpenDialog<HeroStoryUI>("UI/HeroStoryUI", Owned([&](HeroStoryUI& dialog) { dialog.ShowStory(*AddHero(2)); }));
    ui.WaitFor("story");
    EXPECT_EQ(ui.Read("HeroStoryUI/heroName"), HeroInfo::Get(2).Name);
    ui.Shot("widgets/story");
}

TEST_F(HeroWidgets, TheRewardBarWaitsUntilItIsSeenAndEndsAtTheNewExperience)
{
    auto& row = ui.Open("BattleRewardHeroExp").Get<BattleRewardHeroExp>();
    const Slider bar(row.GetNode().FindNode("heroExpBar"));
    const Label level(row.GetNode().FindNode("heroLevel"));
    const auto show = [&](int before, int gain) {
        UpdateHeroCell update;
        // The span views a temporary array that lives until the end of this statement. Its entries
        // are 1, the experience gained, the loyalty change and the experience before.
        update.Sync(std::span<const int>(std::array{1, gain, -3, before}));
        row.Show(update);
    };

    row.SetActive(false);
    const int start = HeroExpInfo::Get(3).Exp;
    // Starting from 100, the gain first reaches the start of level 3 and then adds a quarter of
    // the way to level 4, hence a bar of 0.25.
    show(100, start - 100 + (HeroExpInfo::Get(4).Exp - start) / 4);
    ui.Wait(1);
    // A second has passed while the row was hidden, and the level has not moved.
    EXPECT_EQ(level.GetText(), "1");
    row.SetActive(true);
    ui.Wait(8);
    EXPECT_EQ(level.GetText(), "3");
    EXPECT_NEAR(bar.Value(), 0.25, 0.002);
    EXPECT_EQ(ui.Read("loyal"), "-3");
    ui.Shot("widgets/hero-exp");

    // Starts one point short of the top level's experience and gains far more than is left, so the
    // bar must stop full instead of running on.
    show(HeroExpInfo::Get(HeroModel::MaxLevel).Exp - 1, 1'000'000);
    ui.Wait(1);
    EXPECT_EQ(level.GetText(), "119");
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(HeroWidgets, TheRevealReportsItsResultAndThenItsEndOnceForEachShow)
{
    auto& effect = ui.Open("RecruitAnimEffect").Get<RecruitAnimEffect>();
    std::string events;
    // Showing the same effect twice would reveal callbacks left over from the first draw, as they
    // would add extra words to the string.
    for (int draw = 0; draw < 2; ++draw) {
        effect.Show(Owned([&] { events += "result "; }), Owned([&] { events += "end "; }));
        ui.Wait(1.5);
    }
    EXPECT_EQ(events, "result end result end ");
}

} // namespace
