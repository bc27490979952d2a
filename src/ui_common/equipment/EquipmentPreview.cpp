#include "ui_common/equipment/EquipmentPreview.h"

#include "state/models/inventory/Equipment.h"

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

SealPreview SealPreview::Of(const Equipment& seal)
{
    return {.SealId = seal.ItemType(),
            .Level = seal.Level(),
            .Quality = seal.Quality(),
            .EnchantLevel = seal.SealEnchantLevel()};
}

} // namespace velmor
