/*
 * Draws a stock as a number and a bar, and sets the properties that tell how it stands to its
 * limits.
 */
#include "features/home/resources/StockGauge.h"

#include "base/Numbers.h"
#include "framework/ui/StringHelper.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(StockGauge);

void StockGauge::Show(const Stock& stock) const
{
    // A store the server settled below zero holds nothing.
    total.SetText(StringHelper::FormatNumber(std::max<std::int64_t>(stock.Amount, 0)));

    const auto shareOfLimit = [&stock](std::int64_t part) {
        // The larger of limit and part is the whole, so 400 is measured against a limit of 1000,
        // but 1500 against 1500, which keeps the share from passing 1.
        return Ratio(static_cast<double>(part), static_cast<double>(std::max(stock.Limit, part)));
    };
    bar.SetValue(shareOfLimit(stock.Amount));
    GetNode().SetProperty("safeShare", shareOfLimit(stock.Safe.value_or(0)));
    GetNode().SetProperty("overLimit", stock.Safe && stock.Amount > stock.Limit);
    // Strictly above: with 400 safe, 400 is not exposed and 401 is.
    GetNode().SetProperty("exposed", stock.Safe && stock.Amount > *stock.Safe);
}

} // namespace velmor
