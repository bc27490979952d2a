#include "features/equipment/inventory/InventoryGridGemUI.h"

#include "data/tables/items/GemInfo.h"
#include "features/equipment/inventory/InventoryBag.h"
#include "ui_common/inventory/InventoryGemCell.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(InventoryGridGemUI);

void InventoryGridGemUI::OnCreate()
{
    table.SetSource(*this,
                    {.rowCount = [this] { return CellCount(); }, .fillRow = [this](int cell) { FillCell(cell); }});
    objUpgrade.SetActive(false);
}

void InventoryGridGemUI::Show(int gemId, Callback<int> onSelect, Callback<> onUpgrade)
{
    attachedGemId = gemId;
    onSelectGem = std::move(onSelect);
    onUpgradeGem = std::move(onUpgrade);
    if (gemId > 0)
        objUpgrade.SetActive(true);
    activeFilter = 0;
    if (filter)
        filter->SetIndexSilently(0);
    Reload();
}

void InventoryGridGemUI::Reload()
{
    listGems.clear();
    // A count or an id below one is nothing held, whatever the server sends; the slots count the same way.
    for (const auto& [gemId, count] : InventoryBag::Model().Gems())
        if (gemId > 0 && count > 0)
            listGems.push_back(gemId);
    Sort();
    table.ReloadData();
}

void InventoryGridGemUI::SelectFilter(int gemType)
{
    if (gemType == activeFilter)
        return;
    activeFilter = gemType;
    Sort();
    table.ReloadData();
}

void InventoryGridGemUI::Clean()
{
    listGems.clear();
    table.ReloadData();
}

void InventoryGridGemUI::Sort()
{
    std::erase(listGems, InventoryGemCell::Retrieve);
    const auto key = [this](int gemId) {
        const GemInfo* gem = GemInfo::Find(gemId);
        const int type = gem ? gem->Type : 0;
        const int level = gem ? gem->Lv : 0;
        // Without a filter the highest level leads; with one, the chosen type does, and then each type in order.
        if (activeFilter == 0)
            return std::tuple(0, -level, type);
        return std::tuple(type == activeFilter ? 0 : 1, type, -level);
    };
    std::ranges::stable_sort(listGems, {}, key);
    if (attachedGemId > 0)
        listGems.insert(listGems.begin(), InventoryGemCell::Retrieve);
}

int InventoryGridGemUI::CellCount() const
{
    // Gems past the capacity must still be reachable, to be used or thrown away.
    const int entries = std::max(InventoryBag::Model().GemSize(), static_cast<int>(listGems.size()));
    return (entries + gemSlotsPerRow - 1) / gemSlotsPerRow * gemSlotsPerRow;
}

void InventoryGridGemUI::FillCell(int index)
{
    const InventoryGemCell& cell = table.Dequeue<InventoryGemCell>();
    if (index >= std::ssize(listGems)) {
        cell.ShowGem(0, 0, false);
        cell.OnClick().Set([] {});
        return;
    }
    const int gemId = listGems[static_cast<size_t>(index)];
    cell.ShowGem(gemId, gemId > 0 ? InventoryBag::Model().GetGemCount(gemId) : 0, false);
    cell.OnClick().Set(Owned([this, gemId] { onSelectGem(gemId); }));
}

} // namespace velmor
