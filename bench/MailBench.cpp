/*
 * Times the first showing of the mail screens, and one frame of scrolling a mailbox of a chosen
 * size. The openings are rows of a table; a lambda run before `main` makes each row a benchmark,
 * which walks untimed to the starting screen and then times the tap that opens the next one. The
 * scrolling benchmark writes its mails into the sandbox server, waits until the client holds them,
 * and passes the table to the shared scrolling loop.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "engine/widgets/TableView.h"
#include "state/models/ClientModel.h"
#include "state/models/social/InboxModel.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// Must stay above `registered`: namespace-scope variables of one source file are initialised in
// order of definition, and the lambda there reads this vector.
const std::vector<ScreenOpening> Openings = {
    {"MailBoxUI", {}, "HomeMenu/buttonMail", "MailBoxUI/tabAll/MailCell[0]"},
    {"MailTabInbox/messages", {"HomeMenu/buttonMail"}, "MailBoxUI/toggleMessage", "tabMessage/MailCell[0]"},
    {"MailTabNews", {"HomeMenu/buttonMail"}, "MailBoxUI/toggleNews", "tabNews/NewsCell[0]"},
    {"MailInboxDetailUI",
     {"HomeMenu/buttonMail"},
     "MailBoxUI/tabAll/MailCell[2]/buttonOpen",
     "MailInboxDetailUI/objDelete"},
    {"MailSendMessageUI", {"HomeMenu/buttonMail"}, "MailBoxUI/buttonNewMessage", "MailSendMessageUI/buttonSend"},
};

// Compiling, creating and filling the layout, the frames until it shows, then one drawing. Target: 50 ms.
void FirstMailOpening(benchmark::State& state, const ScreenOpening& opening)
{
    AtHome home;
    for (const std::string& step : opening.Way) {
        home.ui.Tap(step);
        home.ui.Wait(1);
    }
    home.ui.Render();
    // Runs once for each home, as registered below: a second tap would no longer time a first
    // opening.
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow(opening.Control, opening.Shown);
        Report(state, showing);
    }
}

const bool registered = [] {
    for (const ScreenOpening& opening : Openings)
        benchmark::RegisterBenchmark(("FirstOpening/" + opening.Name).c_str(), FirstMailOpening, opening)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// One frame of scrolling the court's mail, drawn. The cost must not depend on the size of the box.
void ScrollMailBox(benchmark::State& state)
{
    AtHome home;
    const int count = static_cast<int>(state.range(0));
    home.server.Edit([count](sandbox::Role& role) {
        // Higher ids are older mails. Mail 12 is both new and expiring, at `SettledAt + 12`; mail
        // 5 is neither.
        for (int id = 1; id <= count; ++id) {
            sandbox::Mail mail{
                role.SettledAt - id, "The Chancellery", Format("Dispatch {0}", id), "Read and burn.", {}};
            mail.IsNew = id % 3 == 0;
            if (id % 4 == 0)
                mail.ExpireAt = role.SettledAt + id;
            role.Inbox[id] = mail;
        }
    });
    // At least `count`, not exactly: ids above it are left as they were, so the box may hold more.
    home.ui.WaitUntil([&home, count] { return home.Client().MailInbox().Inbox().Count() >= count; }, "the full box",
                      60);
    home.ui.Tap("HomeMenu/buttonMail");
    const TableView table(home.ui.WaitFor("MailBoxUI/tabAll/tableMails"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, table, home.ui);
}

BENCHMARK(ScrollMailBox)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
