/*
 * Prices a rebirth in gold or cash by the seconds into the siege, and finds when a war item can
 * next be used.
 */
#include "state/rules/siege/CoLoaRules.h"

#include "base/Numbers.h"

#include <limits>

namespace velmor::DataHelper {

namespace {

constexpr std::int64_t RebornGoldBase = 100000;
constexpr std::int64_t RebornGoldPerSecond = 1000;
constexpr float RebornCashSecondsPerUnit = 15.f;
constexpr int RebornCashBase = 10;

} // namespace

std::int64_t CoLoa_CostRebornGold(std::int64_t seconds)
{
    return RebornGoldPerSecond * seconds + RebornGoldBase;
}

int CoLoa_CostRebornCash(std::int64_t seconds)
{
    // Each started 15 seconds adds one: 60 seconds cost 14, and 61 cost 15.
    return CeilToInt(static_cast<float>(seconds) / RebornCashSecondsPerUnit) + RebornCashBase;
}

std::optional<std::int64_t> CoLoaReadyWindow::NextStart(std::int64_t now) const
{
    const std::int64_t period = std::int64_t{cooldown} + window;
    // This must come before the division below, which a period of 0 would break.
    if (period <= 0 || window < 0 || cooldown < 0)
        return std::numeric_limits<std::int64_t>::max();
    if (now < anchor)
        return anchor;
    // The end of the window in the current period. With anchor 0, cooldown 50 and window 10, time
    // 65 gives 70 and the item is usable; time 75 is past 70, and the next start is 70 + 50 = 120.
    const std::int64_t end = anchor + (now - anchor) / period * period + window;
    if (now <= end)
        return std::nullopt;
    return end + cooldown;
}

} // namespace velmor::DataHelper
