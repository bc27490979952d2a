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

namespace velmor {

VELMOR_CONTROLLER(GiftItemCell);

GiftItemCell::GiftItemCell()
    : resourceCell(this, "resourceCell"), itemCell(this, "itemCell"), gemCell(this, "gemCell"),
      equipCell(this, "equipCell"), heroCell(this, "heroCell"), randomSeal(this, "randomSeal")
{
}

void GiftItemCell::ShowGift(std::span<const int> elements, bool optionCount) const
{
    const RewardRow row(elements);
    SwitchTo(row.Kind());
    switch (row.Kind()) {
    case RewardKind::Resource:
        return resourceCell->Show(row.Id(), row.Amount(), false);
    case RewardKind::Item:
        return itemCell->ShowItem(row.Id(), row.Amount(), optionCount);
    case RewardKind::Gem:
        return gemCell->ShowGem(row.Id(), row.Amount(), optionCount);
    case RewardKind::Equipment:
        return ShowEquipment(row);
    case RewardKind::Hero:
        return ShowHero(row.Id());
    default:
        return;
    }
}

void GiftItemCell::ShowGift(const ResourceCell& resource) const
{
    SwitchTo(RewardKind::Resource);
    resourceCell->Show(resource.Type(), resource.Quantity(), false);
}

void GiftItemCell::ShowGift(const ItemCell& item) const
{
    SwitchTo(RewardKind::Item);
    itemCell->ShowItem(item.Type(), item.Quantity(), true);
}

void GiftItemCell::ShowGift(const GemCell& gem) const
{
    SwitchTo(RewardKind::Gem);
    gemCell->ShowGem(gem.GemId(), gem.Quantity(), true);
}

void GiftItemCell::ShowGift(const Equipment& equipment) const
{
    SwitchTo(RewardKind::Equipment);
    equipCell->ShowEquipmentOverview({.EquipId = equipment.ItemType(),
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

void GiftItemCell::SwitchTo(RewardKind kind) const
{
    resourceCell.SetActive(kind == RewardKind::Resource);
    itemCell.SetActive(kind == RewardKind::Item);
    gemCell.SetActive(kind == RewardKind::Gem);
    equipCell.SetActive(kind == RewardKind::Equipment);
    heroCell.SetActive(kind == RewardKind::Hero);
    randomSeal.SetActive(kind == RewardKind::RandomSeal);
}

void GiftItemCell::ShowEquipment(const RewardRow& row) const
{
    if (ClothesInfo::Get(row.Id()).Type == EquipmentType::Seal)
        equipCell->ShowSealOverview(
            {.SealId = row.Id(), .Level = row.Level(), .Quality = row.Quality(), .EnchantLevel = row.EnchantLevel()});
    else
        equipCell->ShowEquipmentOverview(
            {.EquipId = row.Id(), .Level = row.Level(), .Quality = row.Quality(), .Star = row.Star()});
}

void GiftItemCell::ShowHero(int heroId) const
{
    Image(heroCell->FindNode("picture")).SetSprite(UIHelper::GetHeroIcon(heroId));
}

} // namespace velmor
