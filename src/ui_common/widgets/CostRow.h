#pragma once

#include "data/ids/ResourceType.h"
#include "engine/Widgets.h"

namespace velmor {

/// One part of a price: its icon, the amount (red when the player has less) and what the player has.
class CostRow final : public Controller {
public:
    /// Turns, food, gold, peasants or a currency.
    void Show(ResourceType type, std::int64_t cost) const;
    void ShowItem(int itemId, std::int64_t cost) const;
    /// For anything else that is spent.
    void Show(const Sprite& sprite, std::string_view name, std::int64_t cost, std::int64_t owned) const;

private:
    Image icon{this, "costIcon"};
    Label costName{this, "costName"};
    Label costAmount{this, "costAmount"};
    Label costOwned{this, "costOwned"};
};

} // namespace velmor
