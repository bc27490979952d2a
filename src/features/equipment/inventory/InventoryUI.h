#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class InventoryTabEquipment;
class InventoryTabGem;
class InventoryTabItem;

/// The bag, in three tabs: equipment and seals, gems, items. The screen of the inventory state.
class InventoryUI final : public TabbedDialog {
public:
    InventoryUI();

    /// At once, on the equipment tab. `onClose` is to release the screen.
    void ShowInventory(Callback<> onClose);
    void ShowTabGem() { ShowTab(gem); }
    void ShowTabItem() { ShowTab(item); }

    void OnUIRemoved() override;

private:
    Tab equipment{this, "tabEquipment", "contentEquipment", Text::EquipmentTab};
    Tab gem{this, "tabGem", "contentGem", Text::GemTab};
    Tab item{this, "tabItem", "contentItem", Text::ItemTab};
    Child<InventoryTabEquipment> contentEquipment;
    Child<InventoryTabGem> contentGem;
    Child<InventoryTabItem> contentItem;
};

} // namespace velmor
