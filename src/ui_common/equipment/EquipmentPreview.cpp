/*
 * Reduces equipment records, seal records and reward rows to the small value types that cells and
 * tiles draw from.
 */
#include "ui_common/equipment/EquipmentPreview.h"

#include "state/models/inventory/Equipment.h"
#include "ui_common/rewards/RewardRow.h"

namespace velmor {

EquipmentPreview EquipmentPreview::Of(const Equipment& equipment)
{
    return {.EquipId = equipment.ItemType(),
            .Level = equipment.Level(),
            .Quality = equipment.Quality(),
            .Star = equipment.Star(),
            .Sockets = equipment.Sockets(),
            .TotalExp = equipment.TotalExp(),
            .PerHeroId = equipment.PerHeroId(),
            .SealBonusPercent = equipment.ActiveSealBonusPercent()};
}

std::optional<EquipmentPreview> PieceOfReward(std::span<const int> row)
{
    const RewardRow reward(row);
    // An equipment row with an id of zero or less names no piece and is turned away as well.
    if (reward.Kind() != RewardKind::Equipment || reward.Id() <= 0)
        return std::nullopt;
    // Fields that are not set here keep their defaults: three locked sockets, no experience, no
    // hero and no seal bonus.
    return EquipmentPreview{
        .EquipId = reward.Id(), .Level = reward.Level(), .Quality = reward.Quality(), .Star = reward.Star()};
}

SealPreview SealPreview::Of(const Equipment& seal)
{
    return {.SealId = seal.ItemType(),
            .Level = seal.Level(),
            .Quality = seal.Quality(),
            .EnchantLevel = seal.SealEnchantLevel()};
}

} // namespace velmor
