#pragma once

#include "framework/sync/SyncMapPrimitive.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmor::DataHelper {

/// A war's counters: 0 for a key that the server has not sent, and for a count below 0.
inline int WarCounter(const SyncMapPrimitive<int>& counters, int key)
{
    return std::max(0, counters.Get(key));
}

inline int GetItemCount(int itemId, const SyncMapPrimitive<int>& items)
{
    return WarCounter(items, itemId);
}
inline int GetBoughtItemResCount(int shopId, const SyncMapPrimitive<int>& resBoughtItems)
{
    return WarCounter(resBoughtItems, shopId);
}
inline int GetBoughtItemCashCount(int shopId, const SyncMapPrimitive<int>& cashBoughtItems)
{
    return WarCounter(cashBoughtItems, shopId);
}
/// The time from which the item may be used again; it is usable once that is past.
inline int GetDelayItemTime(int itemId, const SyncMapPrimitive<int>& delayItems)
{
    return WarCounter(delayItems, itemId);
}

/// Where the next purchase starts on a price ladder after `bought` of them: the last entry repeats.
inline int WarLadderStart(const std::vector<int>& ladder, int bought)
{
    return std::clamp(bought, 0, std::max(0, static_cast<int>(ladder.size()) - 1));
}

/// The price of the next purchase; 0 for an empty ladder.
inline int WarLadderPrice(const std::vector<int>& ladder, int bought)
{
    return ladder.empty() ? 0 : ladder[static_cast<size_t>(WarLadderStart(ladder, bought))];
}

} // namespace velmor::DataHelper
