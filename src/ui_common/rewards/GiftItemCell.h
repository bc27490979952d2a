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

/// One reward of any kind. A layout needs only the sub-cells of the kinds that it will be given.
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

    Optional<GiftResourceCell> resourceCell;
    Optional<InventoryItemCell> itemCell;
    Optional<InventoryGemCell> gemCell;
    Optional<InventoryCell> equipCell;
    Optional<Node> heroCell;
    Optional<Node> randomSeal;
};

} // namespace velmor
