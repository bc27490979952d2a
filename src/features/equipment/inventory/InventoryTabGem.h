/*
 * Shows the gem grid with a panel for the one selected gem. Buttons and toggles are bound to the
 * private methods, which share the selected id and the inventory version last shown.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class GemCellUI;
class InventoryGridGemUI;

/// The gems in the bag: combined into the next level, thrown away, ordered by type.
class InventoryTabGem final : public UIGroup {
public:
    InventoryTabGem();

    void Refresh();
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnTypeChanged(int gemType, bool on);
    void ShowSelectedGem(int gemId);
    void LevelUp();
    void Delete();
    void ExpandInventory();
    void ShowSlots() const;
    void ShowTypeIcons() const;

    Label numSlots{this, "slots.numSlots"};
    Node objContent{this, "objContent"};
    Node objNone{this, "objNone"};
    Child<GemCellUI> gemCell;
    Button objUpgrade{this, "objUpgrade", &InventoryTabGem::LevelUp};
    Node objMaxNotify{this, "objMaxNotify"};
    Button btnDelete{this, "btnDelete", &InventoryTabGem::Delete};
    /// By gem type, from 1.
    List<Toggle> tabToggles{this, "tabToggles"};
    // The same nodes as tabToggles, reached as images.
    List<Image> typeIcons{this, "tabToggles"};
    Child<InventoryGridGemUI> gridInventory;
    Node objBtnExpand{this, "slots.objBtnExpand"};
    // The same node as objBtnExpand, here for its click.
    Button buttonExpand{this, "slots.objBtnExpand", &InventoryTabGem::ExpandInventory};

    // 0 for none.
    int selectedGemId = 0;
    // 0 while the tab is not built; otherwise the model version last shown.
    int versionInventory = 0;
};

} // namespace velmor
