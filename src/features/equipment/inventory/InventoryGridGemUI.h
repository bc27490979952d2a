#pragma once

#include "engine/Widgets.h"

#include <vector>

namespace velmor {

/// The gems in the bag, followed by its free places: a tab's grid, or the socket's picker "UI/EquipmentAttachGemUI".
class InventoryGridGemUI final : public Controller {
public:
    /// `attachedGemId` is the gem in the socket the picker is for, 0 for none; with one the first entry takes it out.
    void Show(int attachedGemId, Callback<int> onSelectGem, Callback<> onUpgradeGem = {});
    /// Keeps the scroll.
    void Reload();
    /// Gems of that type first; 0 for none. Every gem stays.
    void SelectFilter(int gemType);
    void Clean();

    /// In the order shown; the take-out entry is `InventoryGemCell::Retrieve`.
    const std::vector<int>& Gems() const { return listGems; }

private:
    void OnCreate() override;
    void Sort();
    int CellCount() const;
    void FillCell(int index);
    void UpgradeGem() { onUpgradeGem(); }

    TableView table{this, "table"};
    Optional<Dropdown> filter{this, "filter", &InventoryGridGemUI::SelectFilter};
    Optional<Button> objUpgrade{this, "objUpgrade", &InventoryGridGemUI::UpgradeGem};
    const int gemSlotsPerRow = table.Property<int>("columns");

    std::vector<int> listGems;
    int activeFilter = 0;
    int attachedGemId = 0;
    Callback<int> onSelectGem;
    Callback<> onUpgradeGem;
};

} // namespace velmor
