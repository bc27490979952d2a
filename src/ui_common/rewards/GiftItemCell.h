#pragma once

#include "data/ids/RewardKind.h"
#include "engine/scene/Fields.h"

namespace velmor {

class Equipment;
class GemCell;
class GiftResourceCell;
class HeroModel;
class InventoryCell;
class InventoryGemCell;
class InventoryItemCell;
class ItemCell;
class ResourceCell;
class RewardRow;

/// One reward of any kind. Only the parts of the kinds that it has been given are made.
class GiftItemCell : public Controller {
public:
    GiftItemCell();

    /// See `RewardRow`. An unknown kind leaves the cell blank.
    /// With `optionCount` a single item or gem shows no amount.
    void ShowGift(std::span<const int> row, bool optionCount = false) const;
    void ShowGift(const ResourceCell& resource) const;
    void ShowGift(const ItemCell& item) const;
    void ShowGift(const GemCell& gem) const;
    void ShowGift(const Equipment& equipment) const;
    void ShowGift(const HeroModel& hero) const;

private:
    void SwitchTo(RewardKind kind) const;
    void ShowEquipment(const RewardRow& row) const;
    void ShowHero(int heroId) const;

    // Each holds at most one part, made when first needed.
    mutable Template<GiftResourceCell> resourceCells;
    mutable Template<InventoryItemCell> itemCells;
    mutable Template<InventoryGemCell> gemCells;
    mutable Template<InventoryCell> equipCells;
    mutable Template<Node> heroCells;
    mutable Template<Node> randomSeals;
};

} // namespace velmor
