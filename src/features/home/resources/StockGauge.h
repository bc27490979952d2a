#pragma once

#include "engine/Widgets.h"

#include <optional>

namespace velmor {

/// What the player has of one good.
struct Stock {
    std::int64_t Amount = 0;
    std::int64_t Limit = 0;
    /// How much cannot be plundered. Peasants have no such amount.
    std::optional<std::int64_t> Safe;
};

/// A stock against its limit: green while all of it is safe, then yellow, and red above the limit.
class StockGauge final : public Controller {
public:
    void Show(const Stock& stock) const;

private:
    Label total{this, "total"};
    Slider bar{this, "bar"};
};

} // namespace velmor
