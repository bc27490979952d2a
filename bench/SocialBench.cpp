/*
 * Measures the chat's world tab, the friends tab and the blacklist with long lists. Friends and
 * blocked players are written into the sandbox role, while chat lines are pushed through the
 * sandbox's chat server, as a live server would send them. Those lines are read on another thread
 * and enter the history only as frames are stepped, so the chat code alternates real sleeps with
 * steps. After the setup, the scrolling benchmarks share one loop, and the arrival benchmark times
 * its own frames.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "engine/widgets/TableView.h"
#include "features/social/chat/ChatTabContent.h"
#include "features/social/chat/ChatUI.h"
#include "framework/net/codec/FBEncode.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/chat/ChatService.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace velmor {
namespace {

ChatService& Chat()
{
    return PlayerSession::Current().Chat();
}

/// Lines of one, two and three rows, as players write them.
std::string LineText(int index)
{
    const std::string words = "Bring archers to the river crossing before the night falls on the walls. ";
    std::string text = Format("{0}: ", index);
    for (int i = 0; i < 1 + (index % 7 == 0) + (index % 11 == 0) * 2; ++i)
        text += words;
    return text;
}

FBEncode Record(int64_t at, int index)
{
    return FBEncode()
        .addLong(0, at)
        .addString(1, Format("{0}", 7'000 + index % 50))
        .addString(2, Format("Speaker {0}", index % 50))
        .addInt(3, index % 4)
        .addString(4, LineText(index));
}

/// The world history grown to that many lines, in pushes that each fit a datagram.
void FillWorld(AtHome& home, int count)
{
    home.ui.WaitUntil([] { return IsChatConnected() && !Chat().WorldChatHistory().empty(); }, "the chat");
    constexpr int Batch = 40;
    // One line for each second up to now: with 100 lines the first is stamped 100 seconds ago and
    // the last one second ago, so the history is in order and none lies in the future.
    const int64_t start = home.Client().ServerNow() - count;
    for (int first = 0; first < count; first += Batch) {
        std::vector<FBEncode> records;
        // The last batch may be shorter: 100 lines go out as 40, 40 and 20.
        for (int i = first; i < std::min(count, first + Batch); ++i)
            records.push_back(Record(start + i, i));
        home.server.Chat().Push(ChatCommand::Login, FBEncode().addArrayObject(0, records));
        // Paces the pushes: the next batch waits until more than half of this one is in, so the
        // second, with `first` at 40, waits for 62 lines. After 1,000 tries it goes on regardless;
        // only the wait after the loop insists on `count` lines.
        for (int tries = 0; tries < 1000 && std::ssize(Chat().WorldChatHistory()) < 2 + first + Batch / 2; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            home.ui.Step();
        }
    }
    home.ui.WaitUntil([&] { return std::ssize(Chat().WorldChatHistory()) >= count; }, "the history", 60);
}

TableView OpenWorld(AtHome& home)
{
    home.ui.Tap("HomeChatPreview");
    const TableView lines(home.ui.WaitFor("tabWorld/tableLines"));
    home.ui.Wait(0.5);
    home.ui.Render();
    return lines;
}

// One frame of scrolling the world's lines, of mixed heights, drawn. The cost must not depend on their number.
void ScrollChatLines(benchmark::State& state)
{
    AtHome home;
    FillWorld(home, static_cast<int>(state.range(0)));
    const TableView lines = OpenWorld(home);
    ScrollFrameByFrame(state, lines, home.ui);
}

// A line arriving in a window that shows many: the frame that takes it in and draws it. Each line is laid out once.
void LineArrives(benchmark::State& state)
{
    AtHome home;
    const int count = static_cast<int>(state.range(0));
    FillWorld(home, count);
    // The returned table is not needed, but the window must be open for the tab to be found and to
    // lay out arriving lines.
    OpenWorld(home);
    const ChatTabContent& tab = home.ui.Find("ChatUI/tabWorld").Get<ChatTabContent>();
    // Taken after the window is open and drawn, so the counter leaves out the layouts of opening
    // it: 30 further layouts over 30 lines give 1.
    const int measuredBefore = tab.MeasuredCount();
    int index = count;
    for (auto _ : state) {
        // Read before the push, so that the line's arrival cannot be missed.
        const int before = Chat().ChatRevision();
        home.server.Chat().Push(ChatCommand::World,
                                FBEncode().addLong(0, 0).addObject(1, Record(home.Client().ServerNow(), index++)));
        // The datagram is read on the chat link's thread: only the frame that takes the line in and draws it counts.
        for (int tries = 0;; ++tries) {
            // The clock restarts on every try: frames stepped while the line is still under way
            // are thrown away, and the sleep between tries is not counted.
            const auto start = std::chrono::steady_clock::now();
            home.ui.Step();
            home.ui.Render();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (Chat().ChatRevision() != before) {
                state.SetIterationTime(took.count());
                break;
            }
            if (tries > 2'000) {
                state.SkipWithError("the line never came");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["measured per line"] =
        static_cast<double>(tab.MeasuredCount() - measuredBefore) / static_cast<double>(state.iterations());
}

// One frame of scrolling the friends tab or the blacklist, drawn, at 100 and 10,000 rows.
void ScrollFriends(benchmark::State& state)
{
    AtHome home;
    const int count = static_cast<int>(state.range(0));
    home.Edit([count](sandbox::Role& role) {
        for (int i = 0; i < count; ++i) {
            const std::string id = Format("{0}", 20'000 + i);
            // The id is both the key and `UserId`, so each friend is a separate row. `Status` is 0
            // for friends 0, 3, 6 and so on, and the same fixed number for the others.
            role.Social.Friends[id] = {.UserId = id,
                                       .Name = Format("Friend {0}", i),
                                       .Warlord = 1 + i % 5,
                                       .Glory = 1'000 * (i % 40),
                                       .Status = i % 3 ? 1'700'000'000 : 0};
        }
    });
    home.ui.WaitUntil([&] { return home.Client().CommunicationData().Friends().Count() >= count; }, "friends", 60);
    home.ui.Tap("HomeMenu/buttonFriends");
    home.ui.WaitFor("FriendsUI/FriendRow");
    home.ui.Tap("FriendsUI/toggleFriends");
    const TableView table(home.ui.WaitFor("FriendsUI/tableFriends"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, table, home.ui);
}

void ScrollBlacklist(benchmark::State& state)
{
    AtHome home;
    const int count = static_cast<int>(state.range(0));
    home.Edit([count](sandbox::Role& role) {
        for (int i = 0; i < count; ++i)
            role.Social.Blacklist.emplace_back(Format("{0}", 30'000 + i), Format("Blocked {0}", i));
    });
    home.ui.WaitUntil([&] { return home.Client().CommunicationData().BlockedCount() >= count; }, "the list", 60);
    // The blacklist is reached through the chat window, so the chat must be connected before the
    // taps.
    home.ui.WaitUntil([] { return IsChatConnected(); }, "the chat");
    home.ui.Tap("HomeChatPreview");
    home.ui.Tap("ChatUI/buttonBlacklist");
    const TableView table(home.ui.WaitFor("BlacklistUI/tableBlocked"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, table, home.ui);
}

BENCHMARK(ScrollChatLines)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
// A fixed 30 iterations, since each one adds a line: the history grows by only 30 on top of the
// 10,000 pushed.
BENCHMARK(LineArrives)->Arg(10'000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFriends)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollBlacklist)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
