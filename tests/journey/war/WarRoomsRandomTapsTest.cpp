#include "journey/home/RandomTaps.h"
#include "journey/war/WarRoomsJourney.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed OfficerSeeds[] = {39, 40, 41};

/// The president of a founded guild, with members and no war yet, and a DovavOzu force: each room dialog, the
/// chooser, the titles, both war forces, the lobby and its picker are in reach. Home from a launch, he goes through
/// the wars' hub to the guild war's rooms first; when he has no match yet, to the DovavOzu lobby first, where his
/// whole force lets him register.
class WarRoomsRandomTaps : public RandomTaps {
protected:
    WarRoomsRandomTaps()
    {
        // Every other seed has not registered for a match yet, so that the lobby leads to the picker, not the map.
        server.EditNewRoles([registered = Seed() % 2 == 0](sandbox::Role& role) {
            const int64_t now = role.SettledAt;
            role.GuildId = 50;
            role.Guild = {};
            role.Guild.Own = {50, "Night Owls", 3, 0, 0, 4, 20, 60'000, 1};
            role.Guild.Func = GuildModel::FuncPresident;
            role.Guild.Others = {{"930", "Ash", 5, 1'000, 0, 30'000, 1},
                                 {"931", "Bryn", 8, 500, now - 3600, 20'000, 1},
                                 {"932", "Cato", 11, 2'000, 0, 10'000, GuildModel::FuncVicePresident}};
            role.WarRooms.DovavOzuForce[0] = role.Defence.at(0);
            if (!registered) {
                role.WarRooms.DovavOzuForce = role.Defence;
                role.Wars.Edit().DovavOzu.RoomId = 0;
            }
        });
    }

    void ArriveHome() override
    {
        using Way = std::vector<const char*>;
        const bool registered = Seed() % 2 == 0;
        const Way rooms{"HomeMenu/buttonActivity", "ActivityUI/buttonNext", "ActivityUI/buttonNext",
                        "ActivityUI/buttonGuildWar"};
        const Way lobby{"HomeMenu/buttonActivity", "ActivityUI/buttonDovavOzuWar"};
        // The server may be refusing or stalling just then: the taps go on from wherever he is.
        for (const char* button : registered ? rooms : lobby) {
            if (const Node found = ui.Find(button))
                ui.TapAt(found.ScreenRect().Center());
            ui.Wait(1.6);
        }
    }
};

TEST_P(WarRoomsRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, WarRoomsRandomTaps, testing::ValuesIn(ChosenSeeds(OfficerSeeds)));

} // namespace
} // namespace velmor
