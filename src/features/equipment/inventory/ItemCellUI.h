#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// One item in detail: picture, name, what it does, and how many the player has.
class ItemCellUI final : public Controller {
public:
    void ShowItem(int itemId, int count) const;

private:
    Image itemIcom{this, "itemTile.picture"};
    Label itemName{this, "itemName"};
    Label quanlity{this, "quanlity"};
    Node effectLine{this, "effectLine"};
    Label itemEffect{this, "itemEffect"};
    Label description{this, "description"};
};

} // namespace velmor
