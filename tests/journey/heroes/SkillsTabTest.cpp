/*
 * Tests the skills tab by itself, outside the hero detail screen. The sandbox hero is set up
 * before the tab is shown, and the tab draws only once it has both a hero and been switched on.
 * From there the tests follow taps into the learning and experience dialogs and check that the tab
 * redraws after the server's answer, then compare the owner's view with the view-only one.
 */
#include "HeroSkillsJourney.h"
#include "base/Format.h"
#include "features/heroes/skills/HeroDetailTabSkill.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Tactics and skills are numbered separately, so Charge and Spearhead can both be 1.
constexpr int Charge = 1, DoubleStrike = 2, FireAttack = 13, Spearhead = 1;
constexpr int DoubleStrikeBook = 27;

class SkillsTab : public HeroSkillsJourney {
protected:
    /// The tab on its own, as the detail screen holds it: switched off until it is chosen.
    HeroDetailTabSkill& OpenTab() { return ui.Open("UI/HeroDetailTabSkill").Get<HeroDetailTabSkill>(); }

    // Slots run across both tactic lists: 0 to 2 belong to the first, and the second starts at 3,
    // where Fire Attack appears.
    std::string Slot(int index, std::string_view part) { return Format("HeroTacticSlot[{0}]/{1}", index, part); }
};

TEST_F(SkillsTab, DrawsWhenSwitchedOnAndTeachesABookIntoAnEmptySlot)
{
    EnterHome();
    SetUp({Spearhead, 500, 1, 1}, {Charge, 0, 0}, {FireAttack, 0, 0});
    HeroDetailTabSkill& tab = OpenTab();
    tab.Show(Hero(), false);
    ui.Step();
    EXPECT_FALSE(ui.Shows(Slot(0, "cpName"))) << "nothing is drawn while the tab is off";
    tab.Switch(true);
    ui.Step();
    EXPECT_EQ(ui.Read(Slot(0, "cpName")), "Charge");
    EXPECT_FALSE(ui.Shows(Slot(0, "objAdd")));
    EXPECT_TRUE(ui.Shows(Slot(1, "objAdd")));
    EXPECT_EQ(ui.Read(Slot(3, "cpName")), "Fire Attack");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillName"), "Spearhead (Lv.1)");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillLevel"), "1");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillExp"), "500/1,000");
    ui.Shot("heroes/skills/tab");

    ui.Tap(Slot(1, "tapArea"));
    ui.WaitFor("HeroLearnBinhPhapCell[0]/buttonUse");
    ui.Tap("HeroLearnBinhPhapCell[0]/buttonUse");
    ui.WaitUntilGone("HeroLearnBinhPhapUI");
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(DoubleStrikeBook));
    // The target names the hero and the slot that was tapped, so the book lands in slot 1.
    EXPECT_THAT(LastUseTarget(), ElementsAre(HeroId(), 1));
    EXPECT_EQ(ui.Read(Slot(1, "cpName")), "Double Strike");
    EXPECT_EQ(Hero()->ChienPhap().At(1), DoubleStrike);

    TapToOpen("HeroDetailTabSkill/objIncSkillExp", "HeroAddSkillExpUI");
    ui.Tap("VipAddTimeCell[1]/objBtnUse");
    // Experience is kept as a running total. 500 + 500 = 1,000 completes level 1, so the tab shows
    // level 2 with 0 of the next 3,000.
    ui.WaitUntil([&] { return Hero()->KyNang().Exp() == 1000; }, "the skill exp");
    TapToLeave("HeroAddSkillExpUI");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillLevel"), "2");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillExp"), "0/3,000");
}

TEST_F(SkillsTab, ViewOnlyAndAHeroWithoutASkill)
{
    EnterHome();
    SetUp({0, 0, 1, 1}, {Charge, 0, 0}, {});
    HeroDetailTabSkill& tab = OpenTab();
    tab.Switch(true);
    // The second argument makes the tab view-only: empty slots lose their add mark and ignore
    // taps, while filled ones still open their details.
    tab.Show(Hero(), true);
    ui.Step();
    EXPECT_FALSE(ui.Shows("HeroDetailTabSkill/groupSkill"));
    EXPECT_TRUE(ui.ShowsText("This hero has no skill."));
    EXPECT_FALSE(ui.Shows(Slot(1, "objAdd")));
    EXPECT_EQ(ui.Read(Slot(0, "cpName")), "Charge");
    ui.Shot("heroes/skills/tab-none");
    ui.Tap(Slot(1, "tapArea"));
    // Gives a wrongly opened dialog time to appear before its absence is checked.
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("HeroLearnBinhPhapUI"));
    ui.Tap(Slot(0, "tapArea"));
    ui.WaitFor("ChienPhapDetailUI");
    EXPECT_FALSE(ui.Shows("ChienPhapDetailUI/objPriority"));
    TapToLeave("ChienPhapDetailUI");

    // The screen lets go between openings, so the same hero draws again for its owner.
    tab.Clean();
    SetUp({Spearhead, 30000, 5, 5}, {}, {});
    tab.Show(Hero(), false);
    ui.Step();
    EXPECT_TRUE(ui.Shows("HeroDetailTabSkill/objChangeSkill"));
    EXPECT_TRUE(ui.Shows(Slot(1, "objAdd")));
    EXPECT_FALSE(ui.Shows("HeroDetailTabSkill/skillExp")) << "the top skill level";
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillLevel"), "5");
}

} // namespace
} // namespace velmor
