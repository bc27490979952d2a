#include "journey/home/RandomTaps.h"
#include "journey/war/WarRoomsJourney.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr unsigned OfficerSeeds[] = {39, 40, 41};

/// The president of a founded guild, with members and no war yet, and a DovavOzu force with a troop: each room
/// dialog, the chooser, the titles, both war forces, the lobby and its picker are in reach. Home from a launch, he
/// goes to the wars' hub first.
class WarRoomsRandomTaps : public RandomTaps {
protected:
    WarRoomsRandomTaps()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            const int64_t now = role.SettledAt;
            role.GuildId = 50;
            role.Guild = {};
            role.Guild.Own = {50, "Night Owls", 3, 0, 0, 4, 20, 60'000, 1};
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others = {{"930", "Ash", 5, 1'000, 0, 30'000, 1},
                                 {"931", "Bryn", 8, 500, now - 3600, 20'000, 1},
                                 {"932", "Cato", 11, 2'000, 0, 10'000, GuildModel::FuncVicePresident}};
            role.WarRooms.DovavOzuForce[0] = role.Defence.at(0);
        });
    }

    void ArriveHome() override
    {
        if (const Node button = ui.Find("HomeMenu/buttonActivity"))
            ui.TapAt(button.ScreenRect().Center());
        ui.Step(2);
    }
};

TEST_P(WarRoomsRandomTaps, NeitherCrashNorWarn)
{
    Play(EnvironmentNumber("VELMOR_RANDOM_TAPS", ShortRunTaps));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WarRoomsRandomTaps, testing::ValuesIn(ChosenSeeds(OfficerSeeds)));

} // namespace
} // namespace velmor
