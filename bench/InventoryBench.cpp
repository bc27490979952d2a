#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "engine/widgets/TableView.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

/// Item ids past the realm's: each is an entry of its own.
constexpr int FirstNewerItem = 1000;

/// Each bag holds `count` entries (the gems fill theirs with free places).
void FillBags(AtHome& home, int count)
{
    std::vector<int> clothes;
    for (const ClothesInfo& row : ClothesInfo::All())
        clothes.push_back(row.id);
    home.server.Edit([count, clothes](sandbox::Role& role) {
        for (int i = 0; i < count; ++i) {
            const int id = 100'000 + i;
            role.Bag[id] = sandbox::MakePiece(id, clothes[static_cast<size_t>(i) % clothes.size()], 1 + i % 5, 1, 0);
            role.Items[FirstNewerItem + i] = 1 + i % 9;
        }
        for (const int kind : {11, 35, 37})
            role.BagSizes[kind] = count;
    });
    home.ui.WaitUntil([&home, count] { return home.Client().Inventory().ItemSize() == count; }, "the full bags", 60);
}

void OpenInventory(AtHome& home)
{
    home.ui.Tap("HomeMenu/buttonInventory");
    home.WaitForState(GameState::Inventory);
}

// From the tap on the dock to the first drawing of the equipment tab, the state's fade included. Target: 50 ms.
void InventoryFirstOpening(benchmark::State& state)
{
    AtHome home;
    FillBags(home, 200);
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow("HomeMenu/buttonInventory", "contentEquipment/gridInventory");
        Report(state, showing);
    }
}

// The same, once the screen has been opened and closed: it is kept, and builds only its tabs anew.
void InventoryCachedOpening(benchmark::State& state)
{
    AtHome home;
    FillBags(home, 200);
    OpenInventory(home);
    home.ui.Tap("InventoryUI/buttonClose");
    home.WaitForState(GameState::Home);
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow("HomeMenu/buttonInventory", "contentEquipment/gridInventory");
        state.SetIterationTime(showing.Total());
        state.counters["frames"] = showing.FrameCount;
        state.counters["slowest_frame_ms"] = showing.SlowestFrame * 1000;
    }
}

// One frame of scrolling a tab's grid, drawn. The cost must not depend on the size of the bag.
void ScrollBag(benchmark::State& state, const std::string& toggle, const std::string& table)
{
    AtHome home;
    FillBags(home, static_cast<int>(state.range(0)));
    OpenInventory(home);
    home.ui.Tap("InventoryUI/" + toggle);
    const TableView grid(home.ui.Find(table));
    home.ui.Render();
    ScrollFrameByFrame(state, grid, home.ui);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("FirstOpening/InventoryUI", InventoryFirstOpening)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CachedOpening/InventoryUI", InventoryCachedOpening)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, toggle, table] :
         {std::tuple{"Equipment", "tabEquipment", "contentEquipment/gridInventory/table"},
          {"Gems", "tabGem", "contentGem/gridInventory/table"},
          {"Items", "tabItem", "contentItem/gridInventory"}})
        benchmark::RegisterBenchmark(Format("ScrollBag/{0}", name).c_str(), ScrollBag, std::string(toggle),
                                     std::string(table))
            ->Arg(100)
            ->Arg(10'000)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmor
