/*
 * Walks from the roster through its tabs and on to loyalty, retiring and titles, taking a picture
 * at each stop on the display given by the test parameter. The tour is built before the home
 * screen is entered, and the rest is one continuous session. Dialogs are closed before the next
 * branch starts, because later paths begin at the roster or the titles screen.
 */
#include "RosterJourney.h"
#include "features/heroes/loyalty/HeroRetireUI.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "features/heroes/titles/OpenTitles.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

class RosterOnADisplay : public RosterJourney, public testing::WithParamInterface<Display> {};

TEST_P(RosterOnADisplay, EachScreenHasRoomForItsWords)
{
    DisplayTour tour(*this, GetParam(), "heroes/shapes/{1}-{0}");
    EnterHome();
    OpenRoster();
    for (const char* tab : {"toggleFunction", "toggleEquipment", "toggleStats", "toggleSkill"}) {
        View(tab);
        tour.Shot(tab);
    }
    View("toggleStats");
    // The loyalty and retire screens both use this hero, picked by its loyalty of exactly 80.
    const Ref<HeroModel> low = HeroWhere([](const HeroModel& hero) { return hero.Loyal() == 80; });
    tour.Open(CellOf(low->Id()) + "/objLoyalInc", "HeroIncLoyalUI", "loyalty");
    TapToLeave("HeroIncLoyalUI");

    OpenHeroRetire(low, Owned([](HeroRetireUI&) {}));
    tour.ShotOf("HeroRetireUI/textTitle", "retire");
    tour.Open("HeroRetireUI/buttonRemove", "HeroRemovePropertiesUI", "release");
    TapToLeave("HeroRemovePropertiesUI", "buttonCancel");
    TapToLeave("HeroRetireUI");

    tour.Open("HeroListUI/btnTitle", "GeneralTitleUI", "titles");
    tour.Open("GeneralTitleUI/buttonDetail", "GeneralTitleDetailUI", "titles-detail");
    TapToLeave("GeneralTitleDetailUI");
    // Cell 1 answers with a message dialog, while cell 6 below leads on to a choice of hero.
    ui.Tap("GeneralTitleUI/GeneralTitleCell[1]");
    tour.ShotOf("MessageActionUI/textTitle", "title-locked");
    ui.Tap("MessageActionUI/btnCancel");
    ui.WaitUntilGone("MessageActionUI");
    tour.Open("GeneralTitleUI/GeneralTitleCell[6]", "HeroListUI", "title-choice");
    TapToLeave("HeroListUI");
    TapToLeave("GeneralTitleUI");
    OpenHeroTitleDetail(Client().GameModel().Level(), 13);
    tour.ShotOf("HeroTitleDetailUI/textTitle", "title-worth");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RosterOnADisplay, EveryDisplay("vietnamese"), DisplayName);

} // namespace
} // namespace velmor
