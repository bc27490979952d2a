#pragma once

#include "engine/Widgets.h"

#include <span>
#include <vector>

namespace velmor {

class GiftPack;
class InventoryGemCell;
class InventoryItemCell;

/// The few rewards that a quest row has room for: some resources, one item and one gem. Where several rewards fill
/// one box, the last one stays.
class QuestRewards final : public Controller {
public:
    QuestRewards();

    /// Reward rows of the tables: gold, food, glory and an item.
    void ShowRows(std::span<const std::vector<int>> rows);
    /// A pack from the server. A short layout shows its gold, food and item only.
    void ShowPack(const GiftPack& pack);

private:
    struct Box {
        int resourceType;
        Node box;
        Label amount;
    };

    void HideAll();
    void ShowResource(int type, std::int64_t amount) const;
    void ShowItem(int itemId, std::int64_t amount);
    void ShowExp(std::int64_t amount) const;

    /// Gold and food only, and no gem nor experience.
    const bool shortPack = Property<bool>("shortPack");
    std::vector<Box> boxes;
    Node boxExp{this, "giftExp"};
    Label giftExp{this, "giftExp.label"};
    Template<InventoryItemCell> giftItem;
    Template<InventoryGemCell> giftGem;
};

} // namespace velmor
