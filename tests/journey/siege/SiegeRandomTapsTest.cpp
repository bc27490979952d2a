#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed CitadelSeeds[] = {61, 62, 63};
constexpr FixedSeed FieldSeeds[] = {64, 65, 66};

/// A member of a guild registered for the siege, with gold and diamonds for rebirths and the siege's items: from
/// the citadel or the home's siege timer, every window of the siege is in reach.
class SiegeRandomTaps : public RandomTaps {
protected:
    SiegeRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            constexpr int Cash = 5000, Gold = 500000;
            role.Siege.Registered.push_back({role.GuildId, 2, "Lantern Watch", 1000, 100, 0});
            role.CoLoa.Items = {{84, 3}, {85, 3}, {86, 3}, {87, 3}};
            role.Stock[ResourceType::Cash] = std::max<int64_t>(role.Stock[ResourceType::Cash], Cash);
            role.Stock[ResourceType::Gold] = std::max<int64_t>(role.Stock[ResourceType::Gold], Gold);
        });
    }
};

/// He comes for the citadel first.
class CitadelRandomTaps : public SiegeRandomTaps {
protected:
    void ArriveHome() override
    {
        // The citadel may lie off the screen: the map is moved to it, as a player would scroll there.
        try {
            ui.Tap("castle17");
        } catch (const std::exception&) {
        }
        ui.Step(2);
    }
};

/// He comes for the field first, through the home's siege timer.
class FieldRandomTaps : public SiegeRandomTaps {
protected:
    void ArriveHome() override
    {
        if (const Node timer = ui.Find("HomeWarTimers/coloaTimer"))
            ui.TapAt(timer.ScreenRect().Center());
        ui.Step(2);
    }
};

TEST_P(CitadelRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

TEST_P(FieldRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CitadelRandomTaps, testing::ValuesIn(ChosenSeeds(CitadelSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, FieldRandomTaps, testing::ValuesIn(ChosenSeeds(FieldSeeds)));

} // namespace
} // namespace velmor
