#pragma once

namespace velmor {
namespace equipment_type {

/// The slot that a piece of equipment fills.
enum EquipmentType : int {
    Helmet = 0,
    Armor = 1,
    Weapon = 2,
    Riding = 3,
    Gloves = 4,
    Boots = 5,
    Seal = 6,
};

} // namespace equipment_type

using equipment_type::EquipmentType;

} // namespace velmor
