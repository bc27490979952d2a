#include "features/equipment/inventory/InventoryGridItemUI.h"

#include "data/tables/items/ItemInfo.h"
#include "features/equipment/inventory/InventoryBag.h"
#include "ui_common/inventory/InventoryItemCell.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(InventoryGridItemUI);

void InventoryGridItemUI::OnCreate()
{
    table.SetSource(*this,
                    {.rowCount = [this] { return CellCount(); }, .fillRow = [this](int cell) { FillCell(cell); }});
}

void InventoryGridItemUI::Show(Callback<int> onSelect)
{
    onSelectItem = std::move(onSelect);
    Reload();
}

void InventoryGridItemUI::Reload()
{
    listItems.clear();
    for (const auto& [itemId, count] : InventoryBag::Model().Items()) {
        const ItemInfo* item = ItemInfo::Find(itemId);
        // What takes no slot is kept out of the bag's view; a count below one, or an id below one, is nothing held.
        if (itemId > 0 && count > 0 && !(item && item->Slot == 0))
            listItems.push_back(itemId);
    }
    table.ReloadData();
}

void InventoryGridItemUI::Clean()
{
    listItems.clear();
    table.ReloadData();
}

int InventoryGridItemUI::CellCount() const
{
    // Items past the capacity must still be reachable, to be used or thrown away.
    const int entries = std::max(InventoryBag::Model().ItemSize(), static_cast<int>(listItems.size()));
    return (entries + columns - 1) / columns * columns;
}

void InventoryGridItemUI::FillCell(int index)
{
    const InventoryItemCell& cell = table.Dequeue<InventoryItemCell>();
    if (index >= std::ssize(listItems)) {
        cell.ShowItem(0, 0, false);
        cell.OnClick().Set([] {});
        return;
    }
    const int itemId = listItems[static_cast<size_t>(index)];
    cell.ShowItem(itemId, InventoryBag::Model().GetItemCount(itemId), false);
    cell.OnClick().Set(Owned([this, itemId] { onSelectItem(itemId); }));
}

} // namespace velmor
