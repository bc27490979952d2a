#pragma once

#include "engine/Widgets.h"

#include <array>
#include <cstdint>

namespace velmor {

class GiftItemCell;
class GiftResourceCell;
struct ArenaShopInfo;
struct LMShopInfo;

/// A good of a coin shop: what it gives, its price against what the player holds, and what is left to buy today.
class ArenaShopCell final : public Controller {
public:
    ArenaShopCell();
    /// Hidden without a good.
    void Show(const LMShopInfo* shopInfo, int numBought, std::int64_t available);
    void Show(const ArenaShopInfo* shopInfo, int numBought, std::int64_t available);

    int ShopId = 0;
    Button ButtonBuy{this, "buttonBuy"};

private:
    Label itemName{this, "itemName"};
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
