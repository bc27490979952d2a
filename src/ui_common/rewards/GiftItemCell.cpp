/*
 * Shows one reward by giving the pool of its kind one part, emptying the others and filling that
 * part. The overloads call `SwitchTo` before they use index 0, since the part exists only after
 * that. Because the pools are mutable, a const call can turn a reused cell from one kind into
 * another.
 */
#include "ui_common/rewards/GiftItemCell.h"

#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/rewards/RewardRow.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(GiftItemCell);

// The pools are constructed here, where the part types are complete; the header only declares
// them.
GiftItemCell::GiftItemCell()
    : resourceCells(this, "resourceCells"), itemCells(this, "itemCells"), gemCells(this, "gemCells"),
      equipCells(this, "equipCells"), heroCells(this, "heroCells"), randomSeals(this, "randomSeals")
{
}

void GiftItemCell::ShowGift(std::span<const int> elements, bool optionCount) const
{
    // The row is only a view, so `elements` must stay valid during the call. Missing elements read
    // as 0: a row of just kind and id has an amount of 0.
    const RewardRow row(elements);
    SwitchTo(row.Kind());
    switch (row.Kind()) {
    case RewardKind::Resource:
        // A gift of less than nothing is none.
        return resourceCells[0].Show(row.Id(), std::max(row.Amount(), 0), false);
    case RewardKind::Item:
        return itemCells[0].ShowItem(row.Id(), row.Amount(), optionCount);
    case RewardKind::Gem:
        return gemCells[0].ShowGem(row.Id(), row.Amount(), optionCount);
    case RewardKind::Equipment:
        return ShowEquipment(row);
    case RewardKind::Hero:
        return ShowHero(row.Id());
    // `SwitchTo` has already emptied the pools of the other kinds, so nothing of an earlier reward
    // remains. A random seal also ends here, as its part takes no values.
    default:
        return;
    }
}

void GiftItemCell::ShowGift(const ResourceCell& resource) const
{
    SwitchTo(RewardKind::Resource);
    resourceCells[0].Show(resource.Type(), std::max(resource.Quantity(), 0), false);
}

void GiftItemCell::ShowGift(const ItemCell& item) const
{
    SwitchTo(RewardKind::Item);
    // The option is on here, so a quantity of 1 shows no amount, whereas a row shows it by
    // default.
    itemCells[0].ShowItem(item.Type(), item.Quantity(), true);
}

void GiftItemCell::ShowGift(const GemCell& gem) const
{
    SwitchTo(RewardKind::Gem);
    gemCells[0].ShowGem(gem.GemId(), gem.Quantity(), true);
}

void GiftItemCell::ShowGift(const Equipment& equipment) const
{
    SwitchTo(RewardKind::Equipment);
    // Sockets are passed only here, as a reward row has no element for them.
    equipCells[0].ShowEquipmentOverview({.EquipId = equipment.ItemType(),
                                         .Level = equipment.Level(),
                                         .Quality = equipment.Quality(),
                                         .Star = equipment.Star(),
                                         .Sockets = equipment.Sockets()});
}

void GiftItemCell::ShowGift(const HeroModel& hero) const
{
    SwitchTo(RewardKind::Hero);
    ShowHero(hero.Id());
}

// At most one comparison holds, so at most one pool keeps a part, and a kind that matches none
// empties all six.
void GiftItemCell::SwitchTo(RewardKind kind) const
{
    resourceCells.Resize(kind == RewardKind::Resource ? 1 : 0);
    itemCells.Resize(kind == RewardKind::Item ? 1 : 0);
    gemCells.Resize(kind == RewardKind::Gem ? 1 : 0);
    equipCells.Resize(kind == RewardKind::Equipment ? 1 : 0);
    heroCells.Resize(kind == RewardKind::Hero ? 1 : 0);
    randomSeals.Resize(kind == RewardKind::RandomSeal ? 1 : 0);
}

void GiftItemCell::ShowEquipment(const RewardRow& row) const
{
    // Seals arrive under the equipment kind, so the table's type tells them apart. It also decides
    // how index 4 is read: a 3 there is enchant level 3 for a seal and star 3 for another piece.
    if (ClothesInfo::Get(row.Id()).Type == EquipmentType::Seal)
        equipCells[0].ShowSealOverview(
            {.SealId = row.Id(), .Level = row.Level(), .Quality = row.Quality(), .EnchantLevel = row.EnchantLevel()});
    else
        equipCells[0].ShowEquipmentOverview(
            {.EquipId = row.Id(), .Level = row.Level(), .Quality = row.Quality(), .Star = row.Star()});
}

// Needs the part in the hero pool, so `SwitchTo` must have run with the hero kind.
void GiftItemCell::ShowHero(int heroId) const
{
    Image(heroCells[0].FindNode("picture")).SetSprite(UIHelper::GetHeroIcon(heroId));
}

} // namespace velmor
