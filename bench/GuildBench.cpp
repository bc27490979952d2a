/*
 * Measures the guild screens: how long the guild scene takes to come back after it was closed, and
 * what a frame of scrolling costs in the member, request and donation lists. The scrolling
 * benchmarks put a list of made-up people into the sandbox's role before the guild is opened, then
 * reach the table by taps and hand it to ScrollFrameByFrame.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "engine/widgets/TableView.h"
#include "features/guild/OpenGuild.h"
#include "state/models/guild/GuildModel.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// The people differ in a predictable way, and their ids and names are distinct. Person 0 gets
// "200000", "Member 0", 5, 1,000,000, 1,700,000,000, 10,000 and 2; person 1 gets "200001", "Member
// 1", 6, 999,999, 0, 10,001 and 1. A count of 0 gives an empty list.
std::vector<sandbox::GuildPerson> People(int count)
{
    std::vector<sandbox::GuildPerson> people;
    for (int i = 0; i < count; ++i)
        people.push_back({Format("{0}", 200'000 + i), Format("Member {0}", i), 5 + i % 20, 1'000'000 - i,
                          i % 3 ? 0 : 1'700'000'000, 10'000 + i, 1 + (i % 50 == 0)});
    return people;
}

void OpenGuild(AtHome& home)
{
    home.ui.Tap("HomeMenu/buttonGuild");
    home.WaitForState(GameState::Guild);
    home.ui.WaitFor("GuildSceneUI/president");
    home.ui.Wait(1);
}

// The kept scene shown again, after a first opening and a close, from the call to its first drawing. Target: one
// frame.
void ReopeningTheGuildScene(benchmark::State& state)
{
    AtHome home;
    OpenGuild(home);
    for (auto _ : state) {
        // A pass begins with the scene open, left so by OpenGuild or by the pass before, and
        // closes it first. So each of the five iterations measures a reopening.
        state.PauseTiming();
        home.ui.Tap("GuildSceneUI/buttonClose");
        home.WaitForState(GameState::Home);
        home.ui.Wait(1);
        state.ResumeTiming();
        const AtHome::Showing showing = home.TimeToShow([] { ShowGuildUI(); }, "GuildSceneUI/president");
        Report(state, showing);
    }
}

BENCHMARK(ReopeningTheGuildScene)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// One frame of scrolling a guild list of that many rows, drawn. The cost must not depend on the size of the list.
void ScrollGuildList(benchmark::State& state, const char* button, const char* table, bool requests)
{
    AtHome home;
    const int count = static_cast<int>(state.range(0));
    // The list is filled before the guild is opened, so that the scene starts with all the rows.
    // The flag decides which list gets them, applicants or other members.
    home.server.Edit([count, requests](sandbox::Role& role) {
        (requests ? role.Guild.Applicants : role.Guild.Others) = People(count);
        role.Guild.Func = GuildModel::FuncPresident;
    });
    OpenGuild(home);
    home.ui.Tap(button);
    const TableView list(home.ui.WaitFor(table));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, list, home.ui);
}

void ScrollMembers(benchmark::State& state)
{
    ScrollGuildList(state, "GuildSceneUI/buttonMembers", "GuildMemberListUI/table", false);
}

void ScrollRequests(benchmark::State& state)
{
    ScrollGuildList(state, "GuildSceneUI/buttonRequests", "GuildApproveRequestsUI/table", true);
}

// Stands apart from ScrollGuildList because the ranking lies two taps deep, behind the donation
// dialog.
void ScrollDonationRanking(benchmark::State& state)
{
    AtHome home;
    home.server.Edit(
        [count = static_cast<int>(state.range(0))](sandbox::Role& role) { role.Guild.Others = People(count); });
    OpenGuild(home);
    home.ui.Tap("GuildSceneUI/buttonContribute");
    home.ui.Tap("GuildDonateUI/buttonRank");
    const TableView list(home.ui.WaitFor("GuildMembersDonateUI/table"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, list, home.ui);
}

// The sizes are a hundredfold apart, so a cost that grows with the number of rows stands out
// between the two results.
BENCHMARK(ScrollMembers)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollDonationRanking)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollRequests)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
