#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class InventoryGridItemUI;
class ItemCellUI;
struct UseItemResponse;

/// The items in the bag: used once or ten at a time, thrown away, or spent on the screen they are for.
class InventoryTabItem final : public UIGroup {
public:
    InventoryTabItem();

    void Refresh();
    void Clean();

private:
    void OnSwitch(bool active) override;
    void ShowSelectedItem(int itemId);
    void UseItem();
    void Use10();
    void SendUse(int count);
    void OnUsed(const UseItemResponse& response);
    void Rename();
    void Delete();
    void ExpandInventory();
    void ShowSlots() const;

    Label numSlots{this, "slots.numSlots"};
    Node objContent{this, "objContent"};
    Node objNone{this, "objNone"};
    Child<ItemCellUI> itemCell;
    Node objGroupUse{this, "objGroupUse"};
    Button btnUse{this, "btnUse", &InventoryTabItem::UseItem};
    Button objUse10{this, "objUse10", &InventoryTabItem::Use10};
    Button btnDelete{this, "btnDelete", &InventoryTabItem::Delete};
    Child<InventoryGridItemUI> gridInventory;
    Node objBtnExpand{this, "slots.objBtnExpand"};
    Button buttonExpand{this, "slots.objBtnExpand", &InventoryTabItem::ExpandInventory};

    int selectedItemId = 0;
    int versionInventory = 0;
};

} // namespace velmor
