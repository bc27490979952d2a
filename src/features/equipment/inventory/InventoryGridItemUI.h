#pragma once

#include "engine/Widgets.h"

#include <vector>

namespace velmor {

/// The items in the bag, in the order they first came, followed by its free places.
class InventoryGridItemUI final : public Controller {
public:
    void Show(Callback<int> onSelectItem);
    /// Keeps the scroll.
    void Reload();
    void Clean();

    const std::vector<int>& Items() const { return listItems; }

private:
    void OnCreate() override;
    int CellCount() const;
    void FillCell(int index);

    TableView table{this};
    const int columns = table.Property<int>("columns");

    std::vector<int> listItems;
    Callback<int> onSelectItem;
};

} // namespace velmor
