/*
 * Shows a grid of pieces from which a limited number can be chosen, with a filter by piece type.
 * `Show` takes the candidates, the limit and the callback. `SortEquipment` derives the visible
 * list from the candidates and clears the choice, so the table has to be reloaded after it. Taps
 * change the flags in `listSelected`, which match `listFilter` by index, and `Confirm` passes the
 * chosen pieces to the callback.
 */
#include "features/equipment/dismantle/InventoryGridBreakUI.h"

#include "data/ids/EquipmentType.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "state/rules/equipment/EquipmentOrders.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/inventory/InventoryCell.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryGridBreakUI);

namespace {

/// The piece type of each filter after "all".
constexpr int FilterTypes[] = {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Gloves,
                               EquipmentType::Weapon, EquipmentType::Boots, EquipmentType::Riding};

} // namespace

void InventoryGridBreakUI::OnCreate()
{
    table.SetSource(*this, {.rowCount =
                                [this] {
                                    // Rounded up to full rows: with 5 columns, 7 pieces ask for (7
                                    // + 4) / 5 * 5 = 10 cells, the last three without a piece.
                                    const int count = static_cast<int>(listFilter.size());
                                    return (count + columns - 1) / columns * columns;
                                },
                            .fillRow = [this](int index) { FillCell(index); }});
}

void InventoryGridBreakUI::Show(int numSlots, EquipmentList equipments, Callback<EquipmentList> onSelect)
{
    onSelectEquips = std::move(onSelect);
    listEquipments = std::move(equipments);
    // Set before the filter control is moved, so that `OnFilterChanged` would find the value
    // unchanged and do nothing.
    currentFilter = FILTER_ALL;
    filter.SetIndexSilently(FILTER_ALL);
    SortEquipment(FILTER_ALL);
    maxSelected = numSlots;
    table.ReloadData();
}

void InventoryGridBreakUI::SortEquipment(int mode)
{
    // Starts from the full list again, so that one filter does not narrow the result of the one
    // before.
    listFilter = listEquipments;
    if (mode == FILTER_ALL) {
        SetTitle(TextData::getClientText(Text::DismantleChooseTitle));
    } else if (mode > FILTER_ALL && mode <= FILTER_RIDING) {
        // Filters count from 1 after "all" and the table from 0, so filter 1 reads entry 0, the
        // helmet.
        const int type = FilterTypes[mode - 1];
        SetTitle(Unicode::ToUpper(UIHelper::EquipmentType(type)));
        std::erase_if(listFilter, [type](const Ref<Equipment>& piece) { return piece->EquipmentType() != type; });
    }
    // The choice does not survive a change of filter, as its flags belong to positions in the old
    // list. They can be set before the sort because they are all false.
    listSelected.assign(listFilter.size(), false);
    numSelected = 0;
    DataHelper::SortEquipmentsByAttribute(listFilter, DataHelper::EquipmentSort::Quality);
    emptyNote.SetActive(listFilter.empty());
}

void InventoryGridBreakUI::OnFilterChanged(int value)
{
    // Picking the current filter again returns here and so keeps the choice.
    if (value == currentFilter)
        return;
    currentFilter = value;
    SortEquipment(value);
    table.ReloadData();
}

void InventoryGridBreakUI::ShowSelectedEquip(int index)
{
    if (index < 0 || index >= std::ssize(listFilter))
        return;
    // The server may have spoilt the record since the picker opened: it can no longer be chosen.
    if (!listSelected[index] && !listFilter[index]->IsReadable())
        return;
    // At the limit a new piece is ignored without a message, while a chosen one can still be taken
    // out, even when its record can no longer be read.
    if (!listSelected[index] && numSelected >= maxSelected)
        return;
    listSelected[index] = !listSelected[index];
    numSelected += listSelected[index] ? 1 : -1;
    if (const Node cell = table.CellAt(index))
        cell.Get<InventoryCell>().RefreshSelected(listSelected[index]);
}

// Passes on the readable chosen pieces in the order shown, and leaves closing the dialog to the
// receiver of the callback.
void InventoryGridBreakUI::Confirm()
{
    EquipmentList chosen;
    for (size_t i = 0; i < listFilter.size(); ++i)
        if (listSelected[i] && listFilter[i]->IsReadable())
            chosen.push_back(listFilter[i]);
    onSelectEquips(std::move(chosen));
}

void InventoryGridBreakUI::FillCell(int index)
{
    const InventoryCell& cell = table.Dequeue<InventoryCell>();
    // For a padding cell, `known` is false and keeps both lists from being read past their end.
    const bool known = index < std::ssize(listFilter);
    cell.Show(known ? listFilter[index] : nullptr, known && listSelected[index]);
    cell.OnClick().Set(Owned([this, index] { ShowSelectedEquip(index); }));
}

} // namespace velmor
