#pragma once

namespace velmor {
namespace soldier_type {

/// The keys of SoldierInfo.
enum SoldierType : int {
    Peasant = 1,
    Infantry = 2,
    Archer = 3,
    Elephant = 4,
    Cavalry = 5,
    Navy = 6,
};

} // namespace soldier_type

using soldier_type::SoldierType;

constexpr int SoldierTypeCount = 6;

} // namespace velmor
