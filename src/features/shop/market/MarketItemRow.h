#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"

namespace velmor {

class EquipmentCellUI;
class TradeRecord;

/// One listing of the market: the piece, its price and who sells it since when.
class MarketItemCell final : public Controller {
public:
    MarketItemCell();

    /// With no record only the index changes.
    void ShowItem(int index, const TradeRecord* record);

    int Index = 0;
    Button Select{this, ""};

private:
    Child<EquipmentCellUI> equipCellUI;
    Label cash{this, "cash"};
    Label seller{this, "seller"};
    Label listedAt{this, "listedAt"};
};

/// Two listings side by side.
class MarketItemRow final : public Controller {
public:
    /// The right cell shows only when there is a right listing.
    void ShowItems(int row, const TradeRecord& left, const TradeRecord* right);

    MarketItemCell& Left() const { return itemCells[0]; }
    MarketItemCell& Right() const { return itemCells[1]; }

private:
    /// Left, then right.
    List<MarketItemCell> itemCells{this, "itemCells"};
};

} // namespace velmor
