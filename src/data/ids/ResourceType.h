/*
 * Names resource ids that also occur as plain integers in table rows. The numbers have gaps, so
 * they cannot serve as a dense array index or loop range.
 */
#pragma once

namespace velmor {
namespace resource_type {

/// The keys of ResourceTypeInfo.
enum ResourceType : int {
    Turn = 2,
    Food = 3,
    Gold = 4,
    Cash = 5,
    Population = 7,
    Glory = 18,
    Peasant = 24,
    Shield = 30,
    Bow = 31,
    Elephant = 32,
    Horse = 33,
    Ship = 34,
    WarMerit = 39,
    GuildCoin = 41,
    ArenaCoin = 42,
};

} // namespace resource_type

using resource_type::ResourceType;

} // namespace velmor
