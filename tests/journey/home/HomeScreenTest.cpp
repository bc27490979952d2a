#include "support/ui/Journey.h"

namespace velmor {
namespace {

using HomeScreen = Journey;

TEST_F(HomeScreen, ShowsTheRealm)
{
    EnterHome();
    EXPECT_EQ(ui.Read("HomeUI/playerName"), RoleName);
    ui.Shot("home/home");
}

} // namespace
} // namespace velmor
