#include "HeroDetailJourney.h"
#include "support/ui/Displays.h"

#include "base/Format.h"

namespace velmor {
namespace {

class HeroDetailOnADisplay : public HeroDetailJourney, public testing::WithParamInterface<Display> {};

TEST_P(HeroDetailOnADisplay, EveryTabAndDialogHasRoom)
{
    const Display& display = GetParam();
    ShowOn(display);
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.RebornCount() == 2; });
    OpenOwn(heroId);
    const auto shot = [&](const char* what) { ui.Shot(Format("heroes/detail/{0}-{1}", what, display.Name)); };
    shot("hero");
    ui.Tap("HeroDetailUI/tabSkill");
    shot("skills");
    ui.Tap("HeroDetailUI/tabLienKet");
    shot("links");
    ui.Tap("HeroDetailUI/toggleBasic");
    shot("links-base");
    ui.Tap("HeroDetailUI/tabHero");
    TapToOpen("HeroDetailUI/objReborn", "HeroRebornUI");
    shot("rebirth");
    TapToOpen("HeroRebornUI/buttonBonus", "HeroRebornBonusUI");
    shot("rebirth-bonuses");
    TapToLeave("HeroRebornBonusUI");
    TapToLeave("HeroRebornUI");
    TapToOpen("HeroDetailUI/helpLevel", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    Edit([heroId](sandbox::Role& role) { role.Heroes.at(heroId).BirthYear -= 40; });
    TapToLeave("HeroDetailUI");
    OpenOwn(heroId);
    TapToOpen("HeroDetailUI/objAgeRetire", "HeroOldInfoUI");
    shot("old-age");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroDetailOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
