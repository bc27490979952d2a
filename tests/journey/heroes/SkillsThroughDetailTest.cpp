/*
 * Follows the skills tab inside the hero detail screen, using the warlord as the hero throughout.
 * The sandbox role is edited first, then the screen is opened, and taps are checked at both ends:
 * the request the server received and the text or model that results. The first test is one long
 * chain in which each step relies on the tactics left by the step before, so its order matters.
 * The second raises hero experience and then skill experience without leaving the detail screen.
 */
#include "HeroDetailJourney.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "features/heroes/skills/HeroChangeSkillUI.h"
#include "sandbox/world/HeroLearning.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int Charge = 1, DoubleStrike = 2, WarCry = 3, Spearhead = 1, Relentless = 2;
constexpr int DoubleStrikeBook = 27;

/// The skills tab where players meet it: on the hero detail screen.
class SkillsThroughDetail : public HeroDetailJourney {
protected:
    int HeroId() { return Client().UserHeroes().WarlordId(); }

    // The index is looked up in the same list that is handed to the screen, as a position from
    // another list could point at a different hero.
    void OpenSkills()
    {
        const auto heroes = OwnHeroes();
        OpenHeroDetail({.List = heroes, .Index = IndexOf(heroes, HeroId()), .Tab = HeroDetailTab::Skill});
        ui.WaitFor("HeroDetailTabSkill/objChangeSkill");
        ui.Wait(0.5);
    }

    // Also stocks one free change item, which is why the first skill change in these tests costs
    // nothing.
    void SetUpHero(std::vector<int> skill, std::vector<int> tactics)
    {
        Edit([id = HeroId(), skill, tactics](sandbox::Role& role) {
            sandbox::Hero& hero = sandbox::LearningHero(role, id);
            hero.KyNang = skill;
            hero.ChienPhap = tactics;
            role.Items[ItemId::SkillReroll] = 1;
        });
    }

    std::string Slot(int index, std::string_view part) { return Format("HeroTacticSlot[{0}]/{1}", index, part); }
};

TEST_F(SkillsThroughDetail, ABookForgettingPriorityAndAChangeFromTheSkillsTab)
{
    EnterHome();
    SetUpHero({Spearhead, 0, 1, 1}, {Charge, 0, 0});
    OpenSkills();
    ui.Shot("heroes/skills/detail-tab");
    EXPECT_EQ(ui.Read(Slot(0, "cpName")), "Charge");

    ui.Tap(Slot(1, "tapArea"));
    ui.WaitFor("HeroLearnBinhPhapCell[0]/buttonUse");
    ui.Tap("HeroLearnBinhPhapCell[0]/buttonUse");
    ui.WaitUntilGone("HeroLearnBinhPhapUI");
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(DoubleStrikeBook));
    // After the book's id the request holds a pair, the hero and the zero-based slot.
    EXPECT_EQ(server.Received(Command::UseItem).back().getArrayInt(1), (std::vector<int>{HeroId(), 1}));
    EXPECT_EQ(ui.Read(Slot(1, "cpName")), "Double Strike");

    // Fills slot 2 behind Double Strike, so that forgetting slot 1 has something to move up:
    // Charge, Double Strike, War Cry becomes Charge, War Cry.
    Edit([id = HeroId()](sandbox::Role& role) { sandbox::LearningHero(role, id).ChienPhap[2] = WarCry; });
    ui.Tap(Slot(1, "tapArea"));
    ui.WaitFor("ChienPhapDetailUI/objRemove");
    TapToOpen("ChienPhapDetailUI/objRemove", "MessageActionUI");
    ui.Tap("MessageActionUI/'Forget'");
    ui.WaitUntilGone("ChienPhapDetailUI");
    // Forgetting names the tactic by its id, not by its slot.
    EXPECT_THAT(LastSent(Command::DestroyBinhPhap, 2), ElementsAre(HeroId(), DoubleStrike));
    EXPECT_EQ(ui.Read(Slot(1, "cpName")), "War Cry");

    ui.Tap(Slot(1, "tapArea"));
    ui.WaitFor("ChienPhapDetailUI/objPriority");
    ui.Tap("ChienPhapDetailUI/objPriority");
    ui.WaitUntilGone("ChienPhapDetailUI");
    // Priority also sends the tactic's id; War Cry moves from slot 1 to slot 0.
    EXPECT_THAT(LastSent(Command::SwapBinhPhap, 2), ElementsAre(HeroId(), WarCry));
    EXPECT_EQ(ui.Read(Slot(0, "cpName")), "War Cry");

    TapToOpen("HeroDetailTabSkill/objChangeSkill", "HeroChangeSkillUI");
    HeroChangeSkillUI& change = ui.Find("HeroChangeSkillUI").Get<HeroChangeSkillUI>();
    ui.Tap("HeroChangeSkillUI/buttonChange");
    ui.WaitUntil([&] { return change.IsSpinning(); }, "the spin");
    EXPECT_THAT(LastSent(Command::ChangeHeroSkill, 3), ElementsAre(HeroId(), 0, 0)) << "the free item pays";
    // The new name is read only after the spin has had time to end.
    ui.Wait(3.5);
    EXPECT_EQ(ui.Read("HeroChangeSkillUI/skillName"), "Relentless (Lv.1)");
    TapToLeave("HeroChangeSkillUI");
    // The tab underneath must have picked up the new skill as well, not just the dialog that
    // changed it.
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillName"), "Relentless (Lv.1)");
    EXPECT_EQ(Client().GetHero(HeroId())->KyNang().Id(), Relentless);
}

TEST_F(SkillsThroughDetail, ExperienceFromTheHeroTabAndSkillExperienceFromTheSkillsTab)
{
    EnterHome();
    SetUpHero({Spearhead, 900, 1, 1}, {Charge, 0, 0});
    const auto heroes = OwnHeroes();
    OpenOwn(IndexOf(heroes, HeroId()));
    // Taken before the item is used, so the check is on the gain of 1,000 and does not depend on
    // the hero's starting experience.
    const int64_t exp = Client().GetHero(HeroId())->ExpSum();
    TapToOpen("HeroDetailTabHero/objIncExp", "HeroAddExpUI");
    ui.Tap("VipAddTimeCell[0]/objBtnUse");
    ui.WaitUntil([&] { return Client().GetHero(HeroId())->ExpSum() == exp + 1000; }, "the experience");
    TapToLeave("HeroAddExpUI");

    ui.Tap("HeroDetailUI/tabSkill");
    ui.WaitFor("HeroDetailTabSkill/objIncSkillExp");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillExp"), "900/1,000");
    TapToOpen("HeroDetailTabSkill/objIncSkillExp", "HeroAddSkillExpUI");
    ui.Tap("VipAddTimeCell[0]/objBtnUse");
    // The item in cell 0 adds 100: 900 + 100 = 1,000, exactly the end of level 1, so level 2
    // starts at 0 of 3,000.
    ui.WaitUntil([&] { return Client().GetHero(HeroId())->KyNang().Exp() == 1000; }, "the skill exp");
    TapToLeave("HeroAddSkillExpUI");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillLevel"), "2");
    EXPECT_EQ(ui.Read("HeroDetailTabSkill/skillExp"), "0/3,000");
}

} // namespace
} // namespace velmor
