/*
 * Opens the skills tab and the dialogs around it one after another on the display given by the
 * test parameter, taking a picture of each. The hero is set up first so that both a filled and an
 * empty tactic slot exist to open.
 */
#include "HeroSkillsJourney.h"
#include "data/ids/ItemId.h"
#include "features/heroes/skills/HeroDetailTabSkill.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

class SkillScreensOnADisplay : public HeroSkillsJourney, public testing::WithParamInterface<Display> {};

TEST_P(SkillScreensOnADisplay, EveryDialogHasRoomForItsWords)
{
    DisplayTour tour(*this, GetParam(), "heroes/skills/shapes/{0}-{1}");
    EnterHome();
    // The first tactic list is full, so its slot 2 opens a detail dialog; the second has only its
    // first entry, so its slot 1 opens the learning dialog.
    SetUp({1, 500, 1, 1}, {1, 2, 3}, {13, 0, 0});
    SetItem(ItemId::SkillExpLarge, 0);

    auto& tab = ui.Open("UI/HeroDetailTabSkill").Get<HeroDetailTabSkill>();
    tab.Switch(true);
    tab.Show(Hero(), false);
    tour.ShotOf("HeroDetailTabSkill", "tab");
    // It stands above the dialogs here, where no screen holds it.
    tab.SetActive(false);

    OpenTacticsSlot(Hero(), TacticsKind::ChienPhap, 2, false);
    tour.ShotOf("ChienPhapDetailUI/objRemove", "tactic");
    TapToLeave("ChienPhapDetailUI");
    OpenTacticsSlot(Hero(), TacticsKind::MuuLuoc, 1, false);
    tour.ShotOf("HeroLearnBinhPhapUI", "learn");
    TapToLeave("HeroLearnBinhPhapUI");
    OpenHeroAddSkillExp(Hero());
    tour.ShotOf("HeroAddSkillExpUI", "skill-exp");
    TapToLeave("HeroAddSkillExpUI");
    OpenHeroAddExp(Hero());
    tour.ShotOf("HeroAddExpUI", "hero-exp");
    TapToLeave("HeroAddExpUI");
    OpenHeroChangeSkill(Hero());
    tour.ShotOf("HeroChangeSkillUI", "change");
    // The change dialog stays open because the automatic one is started from its button.
    TapToOpen("HeroChangeSkillUI/buttonAuto", "AutoChangeHeroSkillUI");
    tour.ShotOf("AutoChangeHeroSkillUI", "auto");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SkillScreensOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
