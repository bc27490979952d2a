#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmor::sandbox {

/// A bundle of goods at a discount, bought up to a limit. It restocks at midnight.
struct SaleOffBundle {
    int Id = 0;
    /// 0 when the offer runs on.
    int64_t ExpireAt = 0;
    int NumBought = 0;
    int NumBuyMax = 0;
    int OriginalCash = 0;
    int SaleOffCash = 0;
    std::vector<std::vector<int>> Goods;
};

/// One of the two packs of an equipment set.
struct SaleOffSetPack {
    std::string Name;
    std::string Description;
    std::vector<std::vector<int>> Pieces;
    int OriginalCash = 0;
    int SaleOffCash = 0;
    int NumBought = 0;
    int NumCanBought = 0;
};

struct SaleOffSet {
    std::string Name;
    std::string Description;
    std::string Note;
    int Priority = 0;
    bool Disabled = false;
    /// The end of the discount and of the offer; 0 when not set.
    int64_t SaleOffEndAt = 0;
    int64_t ExpireAt = 0;
    std::array<SaleOffSetPack, 2> Packs;
};

/// The bundles (resources 1 and 2, then upgrades 1 and 2), the equipment sets by id, and the free chest.
struct SaleOffOffers {
    std::array<SaleOffBundle, 4> Bundles;
    std::map<int, SaleOffSet> Sets;
    /// When the chest can be taken again.
    int64_t ChestAt = 0;
};

} // namespace velmor::sandbox
