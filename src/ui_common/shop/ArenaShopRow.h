#pragma once

#include "engine/Widgets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmor {

class GiftItemCell;
class GiftResourceCell;
struct ArenaShopInfo;
struct LMShopInfo;

/// What a shop's cell shows of one of its goods, whatever table the good comes from.
struct ShopOffer {
    int ShopId = 0;
    std::string Name;
    /// None where empty.
    std::string Description;
    std::span<const int> Reward;
    /// What is left to buy, or how much has been; none where empty.
    std::string Limit;
    int CostType = 0;
    std::int64_t Cost = 0;
    std::int64_t Available = 0;
    /// Greys the buy button, which still takes the tap.
    bool SoldOut = false;
    /// A second way to pay, where the cell has a cash button.
    std::optional<std::int64_t> CashPrice;
};

/// A good of a coin shop: what it gives, its price against what the player holds, and what is left to buy today.
class ArenaShopCell final : public Controller {
public:
    ArenaShopCell();
    /// Hidden without a good.
    void Show(const LMShopInfo* shopInfo, int numBought, std::int64_t available);
    void Show(const ArenaShopInfo* shopInfo, int numBought, std::int64_t available);
    void Show(const ShopOffer& offer);

    int ShopId = 0;
    Button ButtonBuy{this, "buttonBuy"};
    /// Only where the good may also be bought with cash.
    Optional<Button> ButtonCash{this, "buttonCash"};

private:
    Label itemName{this, "itemName"};
    Optional<Label> itemDescription{this, "itemDescription"};
    Optional<Label> cashCost{this, "cashCost"};
    Label numPurchaseAvailable{this, "numPurchaseAvailable"};
    Child<GiftResourceCell> cost;
    Child<GiftItemCell> giftCell;
};

/// Five goods side by side; the slots past the end of the list stay empty.
class ArenaShopRow final : public Controller {
public:
    static constexpr int Cells = 5;
    template <typename T>
    using Slots = std::array<T, Cells>;

    void Show(int row, const Slots<const LMShopInfo*>& rowShopData, const Slots<int>& numBoughts,
              const Slots<std::int64_t>& available);
    void Show(int row, const Slots<const ArenaShopInfo*>& rowShopData, const Slots<int>& numBoughts,
              const Slots<std::int64_t>& available);

    int Index = 0;
    List<ArenaShopCell> cells{this, "cells"};

private:
    template <class Info>
    void ShowCells(int row, const Slots<const Info*>& rowShopData, const Slots<int>& numBoughts,
                   const Slots<std::int64_t>& available);
};

} // namespace velmor
