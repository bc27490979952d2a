/*
 * Answers slot questions for changing a hero's equipment: which slot comes next, what is worn in
 * it and which pieces of the bag fit it. The three functions share IsSetSlot, which guards them
 * against other slot numbers.
 */
#include "ui_common/equipment/EquipmentSlots.h"

#include "data/ids/EquipmentType.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentOrders.h"

#include <algorithm>

namespace velmor::UIHelper {
namespace {

using enum equipment_type::EquipmentType;

bool IsSetSlot(int slot)
{
    return slot >= Helmet && slot <= Boots;
}

} // namespace

int GetNextEquipSlot(int slot)
{
    // Helmet stands at both ends to close the circle: Riding leads back to it, while find stops at
    // the first Helmet and so leads to Armor. The step therefore stays inside the array.
    constexpr std::array<int, 7> Walk{Helmet, Armor, Gloves, Weapon, Boots, Riding, Helmet};
    return IsSetSlot(slot) ? *std::next(std::ranges::find(Walk, slot)) : Helmet;
}

WornEquipment GetChangeEquipmentInfo(const HeroModel& hero, int slot)
{
    if (!IsSetSlot(slot))
        return {};
    // Indexed by slot below, so this order must match the values of the enum, starting from Helmet
    // at 0.
    const std::array attributes{&hero.AttHelmet, &hero.AttArmor,  &hero.AttWeapon,
                                &hero.AttRiding, &hero.AttGloves, &hero.AttBoots};
    return {hero.GetEquipment(slot), attributes[slot]->Share()};
}

EquipmentList GetChangeEquipmentList(const InventoryModel& inventory, int slot)
{
    EquipmentList pieces = inventory.Equipments().Dictionary().Values();
    if (IsSetSlot(slot))
        DataHelper::FilterEquipmentsType(slot, pieces);
    return pieces;
}

} // namespace velmor::UIHelper
