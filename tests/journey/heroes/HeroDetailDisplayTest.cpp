/*
 * Walks through the hero detail screen once for each display shape and photographs its tabs and
 * dialogs by way of a DisplayTour. The dialogs that the tour opens stay open, so nested ones are
 * left from the innermost outwards.
 */
#include "HeroDetailJourney.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

class HeroDetailOnADisplay : public HeroDetailJourney, public testing::WithParamInterface<Display> {};

TEST_P(HeroDetailOnADisplay, EveryTabAndDialogHasRoom)
{
    DisplayTour tour(*this, GetParam(), "heroes/detail/{0}-{1}", 0);
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.RebornCount() == 2; });
    OpenOwn(heroId);
    tour.Shot("hero");
    ui.Tap("HeroDetailUI/tabSkill");
    tour.Shot("skills");
    ui.Tap("HeroDetailUI/tabLienKet");
    tour.Shot("links");
    ui.Tap("HeroDetailUI/toggleBasic");
    tour.Shot("links-base");
    ui.Tap("HeroDetailUI/tabHero");
    tour.Open("HeroDetailUI/objReborn", "HeroRebornUI", "rebirth");
    tour.Open("HeroRebornUI/buttonBonus", "HeroRebornBonusUI", "rebirth-bonuses");
    TapToLeave("HeroRebornBonusUI");
    TapToLeave("HeroRebornUI");
    TapToOpen("HeroDetailUI/helpLevel", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    // Makes the hero 40 years older, so that the old-age button has a reason to appear. The screen
    // is left and opened again to show the changed hero.
    Edit([heroId](sandbox::Role& role) { role.Heroes.at(heroId).BirthYear -= 40; });
    TapToLeave("HeroDetailUI");
    OpenOwn(heroId);
    tour.Open("HeroDetailUI/objAgeRetire", "HeroOldInfoUI", "old-age");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroDetailOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
