#include "AtHome.h"
#include "sandbox/world/Role.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmor {
namespace {

/// Every rival's and every fighter's name, and every guild's, that many characters long.
void NameEveryone(AtHome& home, std::size_t length)
{
    const std::string name(length, 'W');
    home.server.Edit([&name](sandbox::Role& role) {
        for (sandbox::Rival& rival : role.Battles.Edit().Rivals) {
            rival.Public.Name = name;
            if (rival.Public.GuildId > 0)
                rival.Public.GuildName = name;
        }
        for (auto& [id, fight] : role.Battles.Edit().Fights) {
            for (sandbox::FightSide* side : {&fight.Attacker, &fight.Defender})
                if (side->UserId != role.UserId)
                    side->Name = name;
        }
    });
    home.ui.Wait(0.5);
}

// The rivals' list and then the battle reports, each opened for the first time, with names of 8 or of 100,000
// characters. A long name must cost no more to lay out than a short one: the client's share is the time less
// `server_ms`, the sandbox's answering of requests whose replies carry the names.
void OpenListsOfNames(benchmark::State& state)
{
    for (auto _ : state) {
        AtHome home;
        NameEveryone(home, static_cast<std::size_t>(state.range(0)));
        AtHome::Showing rivals = home.TimeToShow("HomeUI/buttonFighting", "FightingOpponentCell");
        home.ui.Wait(1);
        const AtHome::Showing reports =
            home.TimeToShow("FightingUI/buttonHistory", "FightingReportsUI/FightingReportCell");
        rivals.Frames += reports.Frames;
        rivals.Drawing += reports.Drawing;
        rivals.FrameCount += reports.FrameCount;
        rivals.Server += reports.Server;
        rivals.PageFaults += reports.PageFaults;
        Report(state, rivals);
    }
}

BENCHMARK(OpenListsOfNames)->Arg(8)->Arg(100'000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
