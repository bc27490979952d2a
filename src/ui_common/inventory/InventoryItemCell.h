#pragma once

#include "ui_common/inventory/SlotCell.h"

#include <cstdint>

namespace velmor {

/// An item and its amount.
class InventoryItemCell : public SlotCell {
public:
    /// An id below 1 is a free place. With `optionCount` a single item shows no amount.
    void ShowItem(int itemId, std::int64_t count, bool optionCount) const;

private:
    const bool bounty = Property<bool>("bounty");
    const bool detail = Property<bool>("detail");

    Image itemIcon{this, "itemIcon"};
    Label amount{this, "amount"};
    Label itemDetail{this, "itemDetail"};
};

} // namespace velmor
