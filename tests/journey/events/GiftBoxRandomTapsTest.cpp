#include "journey/home/RandomTaps.h"
#include "sandbox/world/Role.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed GiftBoxSeeds[] = {61, 62};

/// A player rich enough to buy the stone on sale, with every gift-box and seasonal event running.
class GiftBoxRandomTaps : public RandomTaps {
protected:
    GiftBoxRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 50000; });
    }
};

TEST_P(GiftBoxRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, GiftBoxRandomTaps, testing::ValuesIn(ChosenSeeds(GiftBoxSeeds)));

} // namespace
} // namespace velmor
