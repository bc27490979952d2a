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
};

/// Two listings side by side.
class MarketItemRow final : public Controller {
public:
    MarketItemRow();

    /// The right cell shows only when there is a right listing.
    void ShowItems(int row, const TradeRecord& left, const TradeRecord* right);

    MarketItemCell& Left() const { return *itemLeft; }
    MarketItemCell& Right() const { return *itemRight; }

private:
    Child<MarketItemCell> itemLeft;
    Child<MarketItemCell> itemRight;
};

} // namespace velmor
