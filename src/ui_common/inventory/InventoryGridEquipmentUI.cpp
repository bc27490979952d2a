/*
 * Shows a list of pieces in a table and pads it with free places up to the bag's capacity and to a
 * full last row. `Show` and the dropdown both sort through `SortEquipment`, while `Reload` can
 * keep the caller's order; each path ends in `Refresh`.
 */
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(InventoryGridEquipmentUI);

void InventoryGridEquipmentUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return CellCount(); }, .fillRow = [this](int row) { FillCell(row); }});
}

void InventoryGridEquipmentUI::Show(EquipmentList equipments, int numSlots, SelectCallback onSelect)
{
    listEquipments = std::move(equipments);
    capacity = numSlots;
    onSelectEquip = std::move(onSelect);
    SortEquipment(DataHelper::EquipmentSort::Quality);
}

void InventoryGridEquipmentUI::Reload(EquipmentList equipments, bool sort)
{
    listEquipments = std::move(equipments);
    if (sort)
        DataHelper::SortEquipmentsByAttribute(listEquipments, currentFilter);
    Refresh();
}

void InventoryGridEquipmentUI::SetNumSlots(int count)
{
    capacity = count;
    Refresh();
}

void InventoryGridEquipmentUI::SortEquipment(DataHelper::EquipmentSort order)
{
    currentFilter = order;
    // Set silently so that the dropdown does not call `OnFilterChanged`, which would lead back
    // here.
    filter.SetIndexSilently(static_cast<int>(order));
    DataHelper::SortEquipmentsByAttribute(listEquipments, order);
    Refresh();
}

void InventoryGridEquipmentUI::Refresh() const
{
    // True for an empty list too, so the note also shows when there are no entries.
    emptyNote.SetActive(std::ranges::all_of(listEquipments, &Equipment::IsEmpty));
    table.ReloadData();
}

void InventoryGridEquipmentUI::Clean()
{
    Reload({}, false);
}

Weak<InventoryCell> InventoryGridEquipmentUI::GetEquipCell(int index) const
{
    const Node cell = table.CellAt(index);
    return cell ? cell.Find<InventoryCell>() : nullptr;
}

void InventoryGridEquipmentUI::OnFilterChanged(int index)
{
    SortEquipment(static_cast<DataHelper::EquipmentSort>(index));
}

int InventoryGridEquipmentUI::CellCount() const
{
    const int entries = std::max(capacity, static_cast<int>(listEquipments.size()));
    // Rounds up to whole rows: 10 entries in 4 columns give 13 / 4 * 4 = 12 cells.
    return (entries + columns - 1) / columns * columns;
}

void InventoryGridEquipmentUI::FillCell(int index)
{
    const Ref<Equipment> piece = index < std::ssize(listEquipments) ? listEquipments[index] : nullptr;
    const InventoryCell& cell = table.Dequeue<InventoryCell>();
    cell.Show(piece);
    // Cells are reused, so the listener is replaced to report the piece now shown.
    cell.OnClick().Set(Owned([this, piece] { onSelectEquip(piece); }));
}

} // namespace velmor
