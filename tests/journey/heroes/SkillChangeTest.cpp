/*
 * Drives the skill change dialog and its automatic run against the sandbox server, checking what
 * is sent, what is charged and what the screen shows. A test first sets the hero's skill and the
 * free items, then opens the dialogs, since the expected prices follow from that stock. The
 * sandbox steps to the next skill of the group on each change, so results are predictable: from
 * skill 1 come 2, 3, 4 and so on. Prices and row counts below are worked out from that sequence.
 */
#include "HeroSkillsJourney.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/text/TextData.h"
#include "features/heroes/skills/AutoChangeHeroSkillUI.h"
#include "features/heroes/skills/HeroChangeSkillUI.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Skill ids count from 1 while tiles count from 0, so Spearhead is tile 0 and Relentless tile 1 in
// the group of all skills.
constexpr int Spearhead = 1, Relentless = 2;
constexpr int AllSkills = 0, SoldierSkills = 4;
// Diamonds for one change in the group of all skills; the soldiers' group asks 100.
constexpr int PriceOfAll = 20;

class SkillChange : public HeroSkillsJourney {
protected:
    HeroChangeSkillUI& OpenChange()
    {
        OpenHeroChangeSkill(Hero());
        return ui.WaitFor("HeroChangeSkillUI").Get<HeroChangeSkillUI>();
    }

    // The automatic dialog is reached through the change dialog, so that one opens first. The
    // target is a zero-based position in the dropdown: index 3 selects skill 4.
    AutoChangeHeroSkillUI& OpenAuto(int targetIndex)
    {
        OpenChange();
        ui.Tap("HeroChangeSkillUI/buttonAuto");
        AutoChangeHeroSkillUI& dialog = ui.WaitFor("AutoChangeHeroSkillUI").Get<AutoChangeHeroSkillUI>();
        Dropdown(ui.Find("AutoChangeHeroSkillUI/selectedSkillFilter")).SetIndex(targetIndex);
        ui.Step();
        return dialog;
    }

    bool Framed(int tile) { return ui.Find(Format("HeroSkillTile[{0}]", tile)).Property<bool>("selected"); }

    void SetCash(int64_t cash)
    {
        Edit([cash](sandbox::Role& role) { role.Stock[ResourceType::Cash] = cash; });
    }

    // The button's label doubles as the run's state: Start when idle, Stop while running, Close
    // once the run has nothing more to do.
    std::string Action() { return ui.Read("AutoChangeHeroSkillUI/btnAction"); }
};

TEST_F(SkillChange, TheSpinStopsOnTheServersSkillAndTheFreeItemPaysFirst)
{
    EnterHome();
    SetUp({Spearhead, 0, 1, 1}, {}, {});
    SetItem(ItemId::SkillReroll, 1);
    HeroChangeSkillUI& dialog = OpenChange();
    ui.ShotWhenStill("heroes/skills/change");
    EXPECT_EQ(dialog.GroupId(), AllSkills);
    EXPECT_TRUE(Framed(0));
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/skillName"), "Spearhead (Lv.1)");
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/costFreeText"), "Free (1 left)");
    EXPECT_FALSE(ui.Shows("HeroChangeSkillUI/costCashHolder"));
    // The group of all skills lays out 10, 9, 9, 9 and 9.
    EXPECT_TRUE(ui.Shows("HeroSkillTile[45]"));
    EXPECT_FALSE(ui.Shows("HeroSkillTile[46]"));

    ui.Tap("HeroChangeSkillUI/buttonChange");
    ui.WaitUntil([&] { return dialog.IsSpinning(); }, "the spin");
    // The request carries the hero, the price and the group. The price is 0 here because the one
    // free item covers it.
    EXPECT_THAT(LastSent(Command::ChangeHeroSkill, 3), ElementsAre(HeroId(), 0, AllSkills));
    ui.Wait(1);
    // A group switched now would be indexed with the steps of this one.
    ui.TapAt(ui.Find("HeroChangeSkillUI/toggleSoldier").ScreenRect().Center());
    ui.Step();
    EXPECT_EQ(dialog.GroupId(), AllSkills);
    ui.Wait(2.5);
    EXPECT_FALSE(dialog.IsSpinning());
    EXPECT_EQ(dialog.SelectedIndex(), 1);
    EXPECT_TRUE(Framed(1));
    EXPECT_FALSE(Framed(0));
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/skillName"), "Relentless (Lv.1)");
    // The free item is now spent, so the next change is priced at 20 and has to pass a
    // confirmation.
    EXPECT_EQ(Hero()->KyNang().Id(), Relentless);
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/costCash"), "20");

    TapToOpen("HeroChangeSkillUI/buttonChange", "ConfirmCash2UI");
    TapToLeave("ConfirmCash2UI", "buttonConfirm");
    ui.WaitUntil([&] { return dialog.IsSpinning(); }, "the spin");
    EXPECT_THAT(LastSent(Command::ChangeHeroSkill, 3), ElementsAre(HeroId(), PriceOfAll, AllSkills));
    ui.Wait(3.5);
    // The second change moves from skill 2 to skill 3, which is tile 2.
    EXPECT_EQ(dialog.SelectedIndex(), 2);

    // The soldiers' group lacks the skill: no frame, and the next spin starts at its first icon.
    ui.Tap("HeroChangeSkillUI/toggleSoldier");
    EXPECT_EQ(dialog.GroupId(), SoldierSkills);
    EXPECT_EQ(dialog.SelectedIndex(), 0);
    for (int tile = 0; tile < 6; ++tile)
        EXPECT_FALSE(Framed(tile)) << tile;
    EXPECT_TRUE(ui.Shows("HeroSkillTile[5]"));
    EXPECT_FALSE(ui.Shows("HeroSkillTile[6]")) << "two rows of three";
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/costCash"), "100");
    ui.Shot("heroes/skills/change-soldiers");
}

TEST_F(SkillChange, AHeroWithoutASkillReadsAsNone)
{
    EnterHome();
    SetUp({0, 0, 1, 1}, {}, {});
    OpenChange();
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/skillName"), "None");
    for (int tile = 0; tile < 46; ++tile)
        ASSERT_FALSE(Framed(tile)) << tile;
}

TEST_F(SkillChange, TheAutomaticRunStopsAtTheTargetWithEachRowsOwnPrice)
{
    EnterHome();
    SetUp({Spearhead, 0, 1, 1}, {}, {});
    SetItem(ItemId::SkillReroll, 1);
    // Skills 1 to 35 come first; the fourth is Flank Attack's skill.
    AutoChangeHeroSkillUI& dialog = OpenAuto(3);
    EXPECT_EQ(Action(), "Start");
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    EXPECT_EQ(Action(), "Stop");
    ui.WaitUntil([&] { return !dialog.IsRunning(); }, "the run", 20);
    EXPECT_EQ(Hero()->KyNang().Id(), 4);
    // Skill 1 becomes 2, 3 and then 4, the target: three requests, the first paid by the item and
    // the second costing 20.
    ASSERT_EQ(dialog.Results().size(), 3u);
    EXPECT_EQ(dialog.Results()[0].Cash, 0);
    EXPECT_EQ(dialog.Results()[1].Cash, PriceOfAll);
    EXPECT_TRUE(ui.ShowsText("1. Relentless (Diamonds: 0)"));
    EXPECT_EQ(server.Received(Command::ChangeHeroSkill).size(), 3u);
    EXPECT_EQ(Action(), "Close");
    ui.Shot("heroes/skills/auto-done");
    TapToLeave("AutoChangeHeroSkillUI", "btnAction");
}

TEST_F(SkillChange, AFailedRequestOfTheRunLeavesNoRowAndNoPrice)
{
    EnterHome();
    SetUp({Spearhead, 0, 1, 1}, {}, {});
    SetItem(ItemId::SkillReroll, 1);
    // Index 10 is skill 11, ten changes away, so the run is still short of its target when the
    // test stops it.
    AutoChangeHeroSkillUI& dialog = OpenAuto(10);
    // The refusal has to be armed before the tap, because the tap sends the run's first request.
    server.RefuseNext();
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(Action(), "Start");
    EXPECT_TRUE(dialog.Results().empty());

    // Without the item the retry costs 20. A price of 0 kept from the refused request would
    // therefore show up in the first row.
    SetItem(ItemId::SkillReroll, 0);
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    ui.WaitUntil([&] { return dialog.Results().size() == 1; }, "a result");
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    EXPECT_EQ(Action(), "Start");
    // Leaves time for a further request, so the count below proves the stop: one refused and one
    // answered make two.
    ui.Wait(3);
    EXPECT_EQ(server.Received(Command::ChangeHeroSkill).size(), 2u) << "nothing after the stop";
    EXPECT_EQ(dialog.Results()[0].Cash, PriceOfAll) << "not the refused request's free change";
    EXPECT_TRUE(ui.ShowsText("1. Relentless (Diamonds: 20)"));
}

TEST_F(SkillChange, TheRunEndsWhenTheCashIsShort)
{
    EnterHome();
    SetUp({Spearhead, 0, 1, 1}, {}, {});
    SetItem(ItemId::SkillReroll, 0);
    // 30 pays for one change at 20 and leaves 10, too little for a second, so exactly one request
    // goes out.
    SetCash(30);
    AutoChangeHeroSkillUI& dialog = OpenAuto(10);
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    ui.WaitFor("MessageUI", 10);
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::AutoChangeNoCash));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(server.Received(Command::ChangeHeroSkill).size(), 1u);
    EXPECT_EQ(Action(), "Close");
}

TEST_F(SkillChange, ARunEndsAfterItsThirtiethRequestAndTheNextRunMaySendThirtyMore)
{
    EnterHome();
    SetUp({Spearhead, 0, 1, 1}, {}, {});
    SetItem(ItemId::SkillReroll, 0);
    // The sandbox steps through the group, so the 35th skill is 34 changes away.
    AutoChangeHeroSkillUI& dialog = OpenAuto(34);
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    ui.WaitUntil([&] { return !dialog.IsRunning(); }, "the run", 120);
    EXPECT_EQ(server.Received(Command::ChangeHeroSkill).size(), 30u);
    // The run counts as over once its thirtieth request is sent; the reply can arrive later, so
    // the rows are counted after a pause.
    ui.Wait(1);
    EXPECT_EQ(dialog.Results().size(), 30u) << "the last reply is still listed";
    EXPECT_EQ(Action(), "Start");
    ui.Tap("AutoChangeHeroSkillUI/btnAction");
    ui.WaitUntil([&] { return !dialog.IsRunning(); }, "the second run", 120);
    // The count covers both runs. Thirty changes reach skill 31, and four more reach skill 35,
    // which would fail if the limit carried over from the first run.
    EXPECT_EQ(server.Received(Command::ChangeHeroSkill).size(), 34u);
    EXPECT_EQ(Action(), "Close");
}

} // namespace
} // namespace velmor
