/*
 * Measures one drawn frame of scrolling the hero roster with a chosen number of heroes. The screen
 * class makes up the heroes, feeds them to the client model as one encoded sync message and fills
 * the list, all in its constructor. The benchmark then only finds the table and runs the shared
 * scrolling loop, so the setup stays outside the measured time.
 */
#include "Scrolling.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/Widgets.h"
#include "features/heroes/HeroListUI.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/ui/CommonUi.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

/// The player, without a server, and the roster on screen.
class RosterScreen : public CommonUi {
public:
    explicit RosterScreen(int heroCount)
    {
        constexpr int FirstId = 100'000;
        // Copied before the loop below adds to the same table, so that the made-up heroes repeat
        // only the original kinds.
        std::vector<HeroInfo> kinds;
        for (const HeroInfo& kind : HeroInfo::All())
            kinds.push_back(kind);
        const int year = DataHelper::findCurYear(player.Client().ServerNow());
        std::vector<FBEncode> heroes;
        for (int i = 0; i < heroCount; ++i) {
            HeroInfo info = kinds[static_cast<size_t>(i) % kinds.size()];
            info.id = FirstId + i;
            // The kind is registered under its new id before the sync message that names this id
            // is decoded.
            HeroInfo::Add(info);
            // Levels run from 1 to 90 and start over: hero 89 has level 90, hero 90 level 1. Field
            // 20 jumps about instead of rising with the id: hero 54 gets 2498, hero 55 gets 535.
            const int level = 1 + i % 90;
            heroes.push_back(MapElement(info.id)
                                 .addInt(0, info.id)
                                 .addInt(1, 60 + i % 50)
                                 .addInt(2, year - 20 - i % 60)
                                 .addLong(3, HeroExpInfo::Get(level).Exp + 10)
                                 .addInt(4, level)
                                 .addArrayInt(6, {info.Skill, 0, 1, 1})
                                 .addArrayInt(7, {info.ChienPhap})
                                 .addInt(20, 500 + (i * 37) % 2000)
                                 .addArrayInt(21, {0, info.Strength, info.Agility, info.Intelligence, 100}));
        }
        player.Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_HEROES).addArrayObject(0, heroes)));
        list.Show(FILTER_POWER, {});
        ui.Wait(0.5);
        ui.Render();
    }

    void TestBody() override {}
    UiDriver& Ui() { return ui; }

    // Opened before the constructor's body runs, as member initialisers come first; the body fills
    // it by `Show` once the heroes are synced.
    HeroListUI& list = ui.Open("HeroListUI").Get<HeroListUI>();
};

/// One frame of scrolling the roster, drawn: it must cost the same whatever the number of heroes.
void ScrollRoster(benchmark::State& state)
{
    RosterScreen screen(static_cast<int>(state.range(0)));
    const TableView table(screen.Ui().Find("HeroListUI/table"));
    ScrollFrameByFrame(state, table, screen.Ui());
}

BENCHMARK(ScrollRoster)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
