#include "RosterJourney.h"
#include "features/heroes/loyalty/HeroRetireUI.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "features/heroes/titles/OpenTitles.h"

namespace velmor {
namespace {

class RosterOnADisplay : public RosterJourney, public testing::WithParamInterface<Display> {
protected:
    void Shot(std::string_view screen) { ui.ShotWhenStill(Format("heroes/shapes/{0}-{1}", GetParam().Name, screen)); }
};

TEST_P(RosterOnADisplay, EachScreenHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    OpenRoster();
    for (const char* tab : {"toggleFunction", "toggleEquipment", "toggleStats", "toggleSkill"}) {
        View(tab);
        Shot(tab);
    }
    View("toggleStats");
    const Ref<HeroModel> low = HeroWhere([](const HeroModel& hero) { return hero.Loyal() == 80; });
    TapToOpen(CellOf(low->Id()) + "/objLoyalInc", "HeroIncLoyalUI");
    Shot("loyalty");
    TapToLeave("HeroIncLoyalUI");

    OpenHeroRetire(low, Owned([](HeroRetireUI&) {}));
    ui.WaitFor("HeroRetireUI/textTitle");
    Shot("retire");
    TapToOpen("HeroRetireUI/buttonRemove", "HeroRemovePropertiesUI");
    Shot("release");
    TapToLeave("HeroRemovePropertiesUI", "buttonCancel");
    TapToLeave("HeroRetireUI");

    TapToOpen("HeroListUI/btnTitle", "GeneralTitleUI");
    Shot("titles");
    TapToOpen("GeneralTitleUI/buttonDetail", "GeneralTitleDetailUI");
    Shot("titles-detail");
    TapToLeave("GeneralTitleDetailUI");
    ui.Tap("GeneralTitleUI/GeneralTitleCell[1]");
    ui.WaitFor("MessageActionUI/textTitle");
    Shot("title-locked");
    ui.Tap("MessageActionUI/btnCancel");
    ui.WaitUntilGone("MessageActionUI");
    TapToOpen("GeneralTitleUI/GeneralTitleCell[6]", "HeroListUI");
    Shot("title-choice");
    TapToLeave("HeroListUI");
    TapToLeave("GeneralTitleUI");
    OpenHeroTitleDetail(Client().GameModel().Level(), 13);
    ui.WaitFor("HeroTitleDetailUI/textTitle");
    Shot("title-worth");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RosterOnADisplay, EveryDisplay("vietnamese"), DisplayName);

} // namespace
} // namespace velmor
