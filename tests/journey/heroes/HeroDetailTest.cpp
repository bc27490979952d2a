#include "HeroDetailJourney.h"

namespace velmor {
namespace {

TEST_F(HeroDetailJourney, ShowsTheHeroAndPages)
{
    EnterHome();
    OpenOwn(0);
    ui.Shot("heroes/detail/hero");
}

} // namespace
} // namespace velmor
