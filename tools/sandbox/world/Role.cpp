/*
 * Gives guarded access to a role's records and totals. The lookups throw a Refusal for an id the
 * player does not have, which ends the request, so callers can use the reference unchecked.
 */
#include "sandbox/world/Role.h"

#include "sandbox/world/Refusal.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace velmor::sandbox {

namespace {

template <class T>
T& FindOrRefuse(std::map<int, T>& records, int id, const char* text)
{
    const auto found = records.find(id);
    Require(found != records.end(), text);
    return found->second;
}

// Sums are made in 64 bits and held to the int range here, so 3,000,000,000 becomes 2,147,483,647
// instead of wrapping to a negative power.
int SaturatedInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int Hero::Power() const
{
    return SaturatedInt(std::accumulate(Attributes.begin(), Attributes.end(), int64_t{0}));
}

int Role::Power() const
{
    int64_t power = 0;
    for (const auto& [id, hero] : Heroes)
        power += hero.Power();
    return SaturatedInt(power);
}

int64_t Role::Amount(int resourceType) const
{
    // Searches instead of indexing, so that asking for an unknown resource gives 0 and adds no
    // entry.
    const auto found = Stock.find(resourceType);
    return found == Stock.end() ? 0 : found->second;
}

Castle& Role::GetCastle(int castleId)
{
    return FindOrRefuse(Castles, castleId, "You do not hold this castle.");
}

Building& Role::GetBuilding(int castleId, int type)
{
    return FindOrRefuse(GetCastle(castleId).Buildings, type, "The castle has no such building.");
}

Hero& Role::GetHero(int heroId)
{
    return FindOrRefuse(Heroes, heroId, "This hero does not serve you.");
}

} // namespace velmor::sandbox
