/*
 * Lets the player pick pieces from a list that a dropdown can narrow to one type. Show takes the
 * pieces and the callback that receives a list of them, the dropdown reports to OnFilterChanged
 * and the button to Confirm. Entries and NumSelected expose the list shown and the number selected
 * to outside code.
 */
#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

/// Ticks pieces to dismantle, of one type or of all. The dismantle tab closes it after a choice.
class InventoryGridBreakUI final : public DialogController {
public:
    enum Filter { FILTER_ALL, FILTER_HELMET, FILTER_ARMOR, FILTER_GLOVES, FILTER_WEAPON, FILTER_BOOTS, FILTER_RIDING };

    void Show(int numSlots, EquipmentList equipments, Callback<EquipmentList> onSelectEquips);
    void SortEquipment(int mode);
    void ShowSelectedEquip(int index);
    void Confirm();

    /// In the order shown.
    const EquipmentList& Entries() const { return listFilter; }
    int NumSelected() const { return numSelected; }

private:
    void OnCreate() override;
    void OnFilterChanged(int value);
    void FillCell(int index);

    Dropdown filter{this, "filter", &InventoryGridBreakUI::OnFilterChanged};
    TableView table{this, "table"};
    Node emptyNote{this, "emptyNote"};
    Button buttonConfirm{this, "buttonConfirm", &InventoryGridBreakUI::Confirm};
    // Read from table, so it must stay declared after it: members are initialised in the order
    // they are declared.
    const int columns = table.Property<int>("columns");

    EquipmentList listEquipments;
    EquipmentList listFilter;
    std::vector<bool> listSelected;
    int numSelected = 0;
    int maxSelected = 0;
    int currentFilter = FILTER_ALL;
    Callback<EquipmentList> onSelectEquips;
};

} // namespace velmor
