#pragma once

#include "ui_common/inventory/SlotCell.h"

#include <cstdint>

namespace velmor {

/// A gem and its count.
class InventoryGemCell : public SlotCell {
public:
    /// In place of a gem id: the picker's entry that takes the gem out of its socket.
    static constexpr int Retrieve = -1;

    /// 0 is a free place. With `optionCount` a single gem shows no count.
    void ShowGem(int gemId, std::int64_t count, bool optionCount) const;

private:
    const bool detail = Property<bool>("detail");

    Image gemIcon{this, "gemIcon"};
    Label gemCount{this, "gemCount"};
    Label gemName{this, "gemName"};
    Node objRetrieve{this, "objRetrieve"};
};

} // namespace velmor
