/*
 * Fills the bag with many pieces, opens the equipment window on one armour and times scrolling in
 * the two pickers. The extra pieces are added on the server's side, so FillBag has to wait until
 * the client has them before OpenArmour looks for its piece. Running with 100 and 10,000 pieces
 * shows whether the cost of a frame grows with the bag.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/GameUI.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// The sample role's legendary Dragonfire armour, and the rest of its set.
constexpr int DragonfireArmour = 32;
constexpr int DragonfireHelm = 31;
constexpr int LimitBreakFeature = 7;

/// `count` more Dragonfire pieces in the bag, each a candidate of both pickers.
void FillBag(AtHome& home, int count)
{
    home.server.Edit([count](sandbox::Role& role) {
        for (int i = 0; i < count; ++i) {
            const int id = 100'000 + i;
            // The types cycle through 31 to 36 and the other values with periods of their own: i =
            // 7 gives id 100007, type 32, then 3, 8 and 1.
            role.Bag[id] = sandbox::MakePiece(id, DragonfireHelm + i % 6, 1 + i % 5, 1 + i % 50, i % 6);
        }
        role.BagSizes[35] = count + 100;
        role.LockedFeatures.erase(LimitBreakFeature);
    });
    // Strictly more than count, because the role's own pieces are in the bag as well.
    home.ui.WaitUntil([&home, count] { return home.Client().Inventory().Equipments().Count() > count; }, "the full bag",
                      60);
}

void OpenArmour(AtHome& home)
{
    Ref<Equipment> armour;
    // Every sixth added piece has the armour's type too, so the limit on the id keeps the search
    // to the role's own.
    for (const auto& [id, piece] : home.Client().Inventory().Equipments())
        if (piece && !piece->IsEmpty() && piece->ItemType() == DragonfireArmour && id < 100'000)
            armour = piece;
    OpenEquipmentView(GameUI::Instance().Owned(
        [armour](EquipmentViewUI& window) { window.ShowEquipment(armour, nullptr, {}, 0, false, {}, {}, false); }));
    home.ui.WaitFor("EquipmentViewUI/textTitle");
    home.ui.Wait(0.5);
}

// One frame of scrolling a picker of the equipment window, drawn. The cost must not depend on the size of the bag.
void ScrollPicker(benchmark::State& state, const std::string& way, const std::string& table)
{
    AtHome home;
    FillBag(home, static_cast<int>(state.range(0)));
    OpenArmour(home);
    // The dismantle picker's button is reached through another tab, while the limit break button
    // is tapped directly.
    if (way == "dismantle")
        home.ui.Tap("EquipmentViewUI/tabBreak");
    home.ui.Tap(way == "dismantle" ? "equipBreak/buttonAdd" : "equipDetail/objButtonLimitBreak");
    home.ui.WaitFor(table);
    home.ui.Wait(0.5);
    const TableView grid(home.ui.Find(table));
    home.ui.Render();
    ScrollFrameByFrame(state, grid, home.ui);
}

const bool registered = [] {
    for (const auto& [name, table] :
         {std::pair{"dismantle", "InventoryGridBreakUI/table"}, {"limitBreak", "EquipmentLimitBreakUI/table"}})
        benchmark::RegisterBenchmark((std::string("ScrollPicker/") + name).c_str(), ScrollPicker, std::string(name),
                                     std::string(table))
            ->Arg(100)
            ->Arg(10'000)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmor
