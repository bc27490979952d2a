#include "HeroSkillsJourney.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "features/heroes/skills/HeroDetailTabSkill.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

class SkillScreensOnADisplay : public HeroSkillsJourney, public testing::WithParamInterface<Display> {
protected:
    void Shot(std::string_view dialog, std::string_view name)
    {
        ui.WaitFor(dialog);
        ui.ShotWhenStill(Format("heroes/skills/shapes/{0}-{1}", name, GetParam().Name));
    }
};

TEST_P(SkillScreensOnADisplay, EveryDialogHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    SetUp({1, 500, 1, 1}, {1, 2, 3}, {13, 0, 0});
    SetItem(ItemId::SkillExpLarge, 0);

    auto& tab = ui.Open("UI/HeroDetailTabSkill").Get<HeroDetailTabSkill>();
    tab.Switch(true);
    tab.Show(Hero(), false);
    Shot("HeroDetailTabSkill", "tab");
    // It stands above the dialogs here, where no screen holds it.
    tab.SetActive(false);

    OpenTacticsSlot(Hero(), TacticsKind::ChienPhap, 2, false);
    Shot("ChienPhapDetailUI/objRemove", "tactic");
    TapToLeave("ChienPhapDetailUI");
    OpenTacticsSlot(Hero(), TacticsKind::MuuLuoc, 1, false);
    Shot("HeroLearnBinhPhapUI", "learn");
    TapToLeave("HeroLearnBinhPhapUI");
    OpenHeroAddSkillExp(Hero());
    Shot("HeroAddSkillExpUI", "skill-exp");
    TapToLeave("HeroAddSkillExpUI");
    OpenHeroAddExp(Hero());
    Shot("HeroAddExpUI", "hero-exp");
    TapToLeave("HeroAddExpUI");
    OpenHeroChangeSkill(Hero());
    Shot("HeroChangeSkillUI", "change");
    TapToOpen("HeroChangeSkillUI/buttonAuto", "AutoChangeHeroSkillUI");
    Shot("AutoChangeHeroSkillUI", "auto");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SkillScreensOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
