#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed FounderSeeds[] = {31, 32, 33};
constexpr FixedSeed PresidentSeeds[] = {34, 35, 36};

/// A player who came for his guild: home from a launch, he presses the dock's Guild button first, then taps as
/// blindly as anyone.
class GuildRandomTaps : public RandomTaps {
protected:
    void ArriveHome() override
    {
        // The server may be refusing or stalling just then: the taps go on from wherever he is.
        if (const Node button = ui.Find("HomeMenu/buttonGuild"))
            ui.TapAt(button.ScreenRect().Center());
        ui.Step(2);
    }
};

/// A player without a guild, with the level and the diamonds to found one, so that the founding dialog is in
/// reach beside the board.
class FounderRandomTaps : public GuildRandomTaps {
protected:
    FounderRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            constexpr int Level = 12, Cash = 5000;
            role.Level = std::max(role.Level, Level);
            role.GuildId = 0;
            role.Stock[ResourceType::Cash] = std::max<int64_t>(role.Stock[ResourceType::Cash], Cash);
        });
    }
};

/// The president of the sandbox's guild, with members, applicants, guild points to pour into research, coins
/// for the shop, and gold and diamonds to donate: every officer's dialog is in reach.
class PresidentRandomTaps : public GuildRandomTaps {
protected:
    PresidentRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            constexpr int Level = 12, Points = 5000, Coins = 3000, Cash = 5000, Gold = 500000;
            role.Level = std::max(role.Level, Level);
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
            role.Guild.Points = Points;
            role.Stock[ResourceType::GuildCoin] = Coins;
            role.Stock[ResourceType::Cash] = std::max<int64_t>(role.Stock[ResourceType::Cash], Cash);
            role.Stock[ResourceType::Gold] = std::max<int64_t>(role.Stock[ResourceType::Gold], Gold);
        });
    }
};

TEST_P(FounderRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

TEST_P(PresidentRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FounderRandomTaps, testing::ValuesIn(ChosenSeeds(FounderSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, PresidentRandomTaps, testing::ValuesIn(ChosenSeeds(PresidentSeeds)));

} // namespace
} // namespace velmor
