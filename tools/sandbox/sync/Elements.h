#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

// One sync element for each child of `ClientModel`. The keys are those of the fields that the models declare.

FBEncode IndexElement(const Role& role);
FBEncode GameElement(const Role& role);
FBEncode PricesElement(const Role& role);
FBEncode CastlesElement(const Role& role);
FBEncode HeroesElement(const Role& role);
FBEncode InventoryElement(const Role& role);
FBEncode BattleElement(const Role& role);
/// The battle element without the reports and scouts, which no formula reads.
FBEncode ArmyElement(const Role& role);
FBEncode RelationsElement(const Role& role);
FBEncode InboxElement(const Role& role);
FBEncode LettersElement(const Role& role);
FBEncode ActivityElement(const Role& role);
FBEncode TradeElement(const Role& role);

/// A hero as the hero map and a pack's heroes list it.
FBEncode HeroElement(int id, const Hero& hero);
/// Adds the blacklist, teacher, students, requests and friends to the relations element.
FBEncode& AddRelations(FBEncode& element, const SocialRole& social);
/// Adds the player's part in the wars on the tile map to the battle element.
FBEncode& AddWarMapValues(FBEncode& element, const Role& role, FBEncode& dovavOzuElement);
/// Adds the merit and the shops' counters of both wars to the battle element.
FBEncode& AddWarPurses(FBEncode& battle, const Role& role, FBEncode& dovavOzuElement);
/// Adds the goods of a `GiftPack` to its other fields.
FBEncode GiftPackOf(const Rewards& rewards, FBEncode fields = {});

template <class T>
FBEncode::Entries<T> EntriesOf(const std::map<int, T>& map)
{
    return {map.begin(), map.end()};
}

template <class Range>
auto ListOf(const Range& range)
{
    return std::vector(range.begin(), range.end());
}

} // namespace velmor::sandbox
