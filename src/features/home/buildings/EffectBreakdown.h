#pragma once

#include "base/Ref.h"
#include "data/ids/BuildingType.h"

#include <cstdint>

namespace velmor {

class CastleModel;
class ClientModel;
class HeroModel;

/// How one of a building's effects is made up. Everything between the base and the total is in percent.
struct EffectBreakdown {
    std::int64_t Base = 0;
    int Staff = 0;
    int Building = 0;
    int Research = 0;
    int Vip = 0;
    int Other = 0;
    std::int64_t Total = 0;

    // The same for every effect of the building.
    int Level = 0;
    int Governor = 0;
    int Workers = 0;
    int Popularity = 0;
    /// Null for a vacant post.
    Ref<HeroModel> GovernorHero;
    Ref<HeroModel> StaffHero;
};

namespace Breakdowns {

EffectBreakdown Food(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Gold(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Population(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Peasants(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Recruits(const CastleModel& castle, const ClientModel& client);
/// Always that of the capital, while the player holds it.
EffectBreakdown Morale(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Capacity(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Safe(const CastleModel& castle, const ClientModel& client);
EffectBreakdown SpyPoints(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Shields(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Bows(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Elephants(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Horses(const CastleModel& castle, const ClientModel& client);
EffectBreakdown Ships(const CastleModel& castle, const ClientModel& client);

} // namespace Breakdowns
} // namespace velmor
