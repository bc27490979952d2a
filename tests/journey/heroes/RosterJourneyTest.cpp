#include "base/Format.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

class RosterJourney : public Journey {
protected:
    void OpenRoster()
    {
        ui.Tap("HomeUI/buttonHeroes");
        WaitForState(GameState::ListHero);
        ui.WaitFor("HeroListUI/HeroListCell");
    }
};

TEST_F(RosterJourney, Smoke)
{
    EnterHome();
    OpenRoster();
    ui.Wait(0.5);
    ui.Shot("heroes/roster-function");
    for (const char* tab : {"toggleEquipment", "toggleStats", "toggleSkill"}) {
        ui.Tap(Format("HeroListUI/{0}", tab));
        ui.Wait(0.3);
        ui.Shot(Format("heroes/roster-{0}", tab));
    }
}

} // namespace
} // namespace velmor
