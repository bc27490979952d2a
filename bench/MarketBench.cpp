#include "AtHome.h"
#include "Scrolling.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "engine/widgets/TableView.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

/// A bag of that many pieces that may be sold: no seals, no gems.
void FillBag(AtHome& home, int count)
{
    std::vector<int> clothes;
    for (const ClothesInfo& row : ClothesInfo::All())
        if (row.Type != EquipmentType::Seal)
            clothes.push_back(row.id);
    home.server.Edit([count, clothes](sandbox::Role& role) {
        for (int i = 0; i < count; ++i) {
            const int id = 100'000 + i;
            role.Bag[id] = sandbox::MakePiece(id, clothes[static_cast<size_t>(i) % clothes.size()], 1 + i % 5, 1, 0);
        }
        role.BagSizes[35] = count;
    });
    home.ui.WaitUntil([&home, count] { return home.Client().Inventory().Equipments().Count() >= count; },
                      "the full bag", 60);
}

// One frame of scrolling the sell tab's grid, drawn. The cost must not depend on the size of the bag.
void ScrollSellGrid(benchmark::State& state)
{
    AtHome home;
    FillBag(home, static_cast<int>(state.range(0)));
    home.ui.Tap("HomeMenu/buttonShop");
    home.ui.Tap("ShopUI/toggleSellToMarket");
    const TableView grid(home.ui.WaitFor("tabMerhant/gridInventory/table"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, grid, home.ui);
}

BENCHMARK(ScrollSellGrid)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
