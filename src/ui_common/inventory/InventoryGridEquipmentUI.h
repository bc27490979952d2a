#pragma once

#include "state/rules/equipment/EquipmentOrders.h"
#include "ui_common/inventory/InventoryCell.h"

namespace velmor {

/// A grid of pieces, followed by the free places of the bag. It is part of a tab or of the picker `InventoryGridUI`.
class InventoryGridEquipmentUI : public Controller {
public:
    /// Gets null for a free place, and the empty record for the "take off" entry that a caller put into the list.
    using SelectCallback = Callback<Ref<Equipment>>;

    /// `numSlots` is the bag's capacity. A longer list is still shown whole.
    void Show(EquipmentList equipments, int numSlots, SelectCallback onSelect);
    void Reload(EquipmentList equipments, bool sort);
    /// After the bag has been expanded.
    void SetNumSlots(int count);
    void SortEquipment(DataHelper::EquipmentSort order);
    void Refresh() const;
    void Clean();

    /// In the order shown.
    const EquipmentList& Equipments() const { return listEquipments; }
    /// Null while it is out of view.
    Weak<InventoryCell> GetEquipCell(int index) const;

private:
    void OnCreate() override;
    void OnFilterChanged(int index);
    int CellCount() const;
    void FillCell(int index);

    TableView table{this, "table"};
    Dropdown filter{this, "filter", &InventoryGridEquipmentUI::OnFilterChanged};
    Node emptyNote{this, "emptyNote"};
    const int columns = table.Property<int>("columns");

    EquipmentList listEquipments;
    int capacity = 0;
    SelectCallback onSelectEquip;
    DataHelper::EquipmentSort currentFilter = DataHelper::EquipmentSort::Quality;
};

} // namespace velmor
