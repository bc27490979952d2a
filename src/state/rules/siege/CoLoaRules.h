#pragma once

#include <cstdint>
#include <optional>

namespace velmor::DataHelper {

/// `seconds` is how far into the siege the player fell: the later, the dearer.
std::int64_t CoLoa_CostRebornGold(std::int64_t seconds);
int CoLoa_CostRebornCash(std::int64_t seconds);

/// A war item that may be used in the first `window` seconds of every period of `cooldown` + `window` seconds from
/// `anchor`, the window's last second included.
struct CoLoaReadyWindow {
    std::int64_t anchor = 0;
    int cooldown = 0;
    int window = 0;

    /// Empty while the item is usable at `now`, else the start of its next window. An item whose period is not
    /// positive is never ready, and its next window lies so far ahead that no countdown reaches it.
    std::optional<std::int64_t> NextStart(std::int64_t now) const;
};

} // namespace velmor::DataHelper
