#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// The player's own guild points.
class DiemLienMinh : public SyncArrayPrimive<int> {
public:
    /// Spent on guild research.
    int Points() const { return At(0); }
    /// Spent in the guild shop.
    int Coins() const { return At(1); }
    /// Earned today by donating.
    int DailyDontate() const { return At(3); }
    /// Earned today by other activity.
    int ActivityPoints() const { return At(4); }
};

} // namespace velmor
