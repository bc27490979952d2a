#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "state/rules/equipment/EquipmentOrders.h"

namespace velmor {

class EquipmentCellUI;
class HeroAttributes;
class InventoryGridEquipmentUI;

/// The pieces and seals in the bag. A type toggle brings that type to the front; it hides nothing.
class InventoryTabEquipment final : public UIGroup {
public:
    InventoryTabEquipment();

    void Refresh();
    /// The next showing builds the tab anew.
    void Clean();

private:
    struct TypeToggle {
        Toggle toggle;
        int filter;
        int type;
    };

    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnTypeChanged(const TypeToggle& changed, bool on);
    void ShowSelectedEquip(const Ref<Equipment>& equip);
    void ShowItemDetail() { ShowDetail(false); }
    void ShowBreakItem() { ShowDetail(true); }
    void ShowDetail(bool isTabBreak);
    void Delete();
    void ExpandInventory();
    void ShowSlots() const;
    void ShowTypeIcons() const;
    EquipmentList AllPieces() const;

    Label numSlots{this, "slots.numSlots"};
    Node objNone{this, "objNone"};
    Child<EquipmentCellUI> equipmentCell;
    Child<InventoryGridEquipmentUI> gridInventory;
    std::vector<TypeToggle> typeToggles;
    /// One for each toggle, in their order.
    List<Image> typeIcons{this, "typeToggles"};
    Node objBtnExpand{this, "slots.objBtnExpand"};
    Button btnDetail{this, "btnDetail", &InventoryTabEquipment::ShowItemDetail};
    Button btnBreakEquip{this, "btnBreakEquip", &InventoryTabEquipment::ShowBreakItem};
    Button btnDelete{this, "btnDelete", &InventoryTabEquipment::Delete};
    Button buttonExpand{this, "slots.objBtnExpand", &InventoryTabEquipment::ExpandInventory};

    EquipmentList listEquipments;
    Ref<Equipment> selectedEquip;
    /// The type brought to the front, by its weight in the type order; 0 for none.
    int activeFilter = 0;
    /// 0 while the tab is not built.
    int versionInventory = 0;
};

} // namespace velmor
