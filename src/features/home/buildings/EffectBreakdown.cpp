/*
 * Splits the effects of buildings into the parts that make them up. Each public function asks the
 * rules in `DataHelper` for the base, the bonuses and the total of its own effect, then hands them
 * to `Complete`, which adds what depends only on the castle and the building. The total comes from
 * the rules as well and is not summed here, so a new kind of bonus in the rules also needs a field
 * here before the parts can account for the total.
 */
#include "features/home/buildings/EffectBreakdown.h"

#include "features/home/buildings/BuildingStaff.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/Spying.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor::Breakdowns {
namespace {

using namespace DataHelper;

// Takes the half-filled parts by value and returns them with the shared fields set. `type` has to
// be the building that the effect belongs to, since it selects the level, the workers and the
// staff hero.
EffectBreakdown Complete(const CastleModel& castle, const ClientModel& client, BuildingType type, EffectBreakdown parts)
{
    parts.Level = castle.LevelOf(type);
    parts.Governor = ResourceTongTranBonus(castle, client);
    parts.Workers = BuildingWorkerEffectPercent(castle, type);
    parts.Popularity = castle.Popularity();
    // The governor is whoever holds the post of the headquarters, whichever building is asked
    // about.
    parts.GovernorHero = StaffHero(castle, BuildingType::Headquarters, client);
    parts.StaffHero = StaffHero(castle, type, client);
    return parts;
}

} // namespace

// The base comes from the farm's land, and the building's own share is a percentage. Here and
// below the initialisers have to keep the order in which the struct declares its fields, or the
// code does not compile.
EffectBreakdown Food(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::Farm,
                    {.Base = FoodBase(castle.LandFarm()),
                     .Staff = FoodDienSoBonus(castle, client),
                     .Building = FoodFarmBonus(castle),
                     .Research = FoodResearchBonus(client),
                     .Vip = FoodVIPBonus(client),
                     .Other = FoodOtherBonus(castle, client),
                     .Total = FoodPerHour(castle, client)});
}

// The land behind the base and the type given to `Complete` have to belong together, or the level
// and workers would describe another building than the base.
EffectBreakdown Gold(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::Workshop,
                    {.Base = GoldBase(castle.LandWorkshop()),
                     .Staff = GoldBaoPhoBonus(castle, client),
                     .Building = GoldWorkshopBonus(castle),
                     .Research = GoldResearchBonus(client),
                     .Vip = GoldVIPBonus(client),
                     .Other = GoldOtherBonus(castle, client),
                     .Total = GoldPerHour(castle, client)});
}

// The base rests on `LandPresident`, although the type is `House`; level, workers and staff hero
// are looked up for `House`.
EffectBreakdown Population(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::House,
                    {.Base = PopBase(castle.LandPresident()),
                     .Staff = PopChuSuBonus(castle, client),
                     .Building = PopHouseBonus(castle),
                     .Research = PopResearchBonus(client),
                     .Vip = PopVIPBonus(client),
                     .Other = PopOtherBonus(castle, client),
                     .Total = PopPerHour(castle, client)});
}

EffectBreakdown Peasants(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::TrainingGroup,
                    {.Base = PeasantBase(castle.LandTrainingGroup()),
                     .Staff = PeasantPhuUyBonus(castle, client),
                     .Building = PeasantTrainingGroupBonus(castle),
                     .Research = PeasantResearchBonus(client),
                     .Vip = PeasantVIPBonus(client),
                     .Other = PeasantOtherBonus(castle, client),
                     .Total = PeasantPerHour(castle, client)});
}

// The base comes from the level and not from land. `Building`, `Vip` and `Other` are not set and
// stay 0.
EffectBreakdown Recruits(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::Barracks,
                    {.Base = MoBinhBase(castle.LevelOf(BuildingType::Barracks)),
                     .Staff = MoBinhDoUyBonus(castle, client),
                     .Research = MoBinhResearchBonus(client),
                     .Total = MoBinhSoliders(castle, client)});
}

EffectBreakdown Morale(const CastleModel& castle, const ClientModel& client)
{
    // The castle is swapped before anything is read, so `Complete` gets the capital too. With a
    // barracks of level 3 in the given castle and of level 8 in the capital, the base, level and
    // staff hero all belong to the one of level 8. The given castle serves only when there is no
    // capital.
    const CastleModel& capital = client.CapitalCastle() ? *client.CapitalCastle() : castle;
    return Complete(capital, client, BuildingType::Barracks,
                    {.Base = LuyenBinhBase(capital.LevelOf(BuildingType::Barracks)),
                     .Staff = LuyenBinhDoUyBonus(capital, client),
                     .Total = LuyenBinhNhietHuyet(capital, client)});
}

// What the warehouse itself gives is the base here, so `Building` stays 0.
EffectBreakdown Capacity(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::Warehouse,
                    {.Base = CapacityWarehouseBonus(castle),
                     .Staff = CapacityGiamBaBonus(castle, client),
                     .Research = CapacityResearchBonus(client),
                     .Total = WarehouseCapacityCastle(castle, client)});
}

// Uses the same building as `Capacity`, so level, workers, popularity and heroes are the same for
// both.
EffectBreakdown Safe(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::Warehouse,
                    {.Base = SafeWarehouseBonus(castle),
                     .Staff = SafeGiamBaBonus(castle, client),
                     .Research = SafeResearchBonus(client),
                     .Total = WarehouseSafeCastle(castle, client)});
}

EffectBreakdown SpyPoints(const CastleModel& castle, const ClientModel& client)
{
    // The total needs its `DataHelper::` prefix: without it the name would mean this very
    // function, which returns a breakdown and not a number.
    return Complete(castle, client, BuildingType::SpyCenter,
                    {.Base = SpyCenterPointBonus(castle),
                     .Staff = SpyPointKhuMatSuBonus(castle, client),
                     .Research = SpyPointResearchBonus(client),
                     .Total = DataHelper::SpyPoints(castle, client)});
}

// The five factories follow one pattern: the factory's own figure is the base, and `Building` and
// `Vip` stay 0.
EffectBreakdown Shields(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::ShieldFactory,
                    {.Base = ShieldBlackSmithBonus(castle),
                     .Staff = ShieldCheSuBonus(castle, client),
                     .Research = ShieldResearchBonus(client),
                     .Other = ShieldOtherBonus(castle, client),
                     .Total = ShieldPerHour(castle, client)});
}

EffectBreakdown Bows(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::BowFactory,
                    {.Base = BowFactoryBonus(castle),
                     .Staff = BowCheSuBonus(castle, client),
                     .Research = BowResearchBonus(client),
                     .Other = BowOtherBonus(castle, client),
                     .Total = BowPerHour(castle, client)});
}

EffectBreakdown Elephants(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::ElephantFactory,
                    {.Base = ElephantFactoryBonus(castle),
                     .Staff = ElephantCheSuBonus(castle, client),
                     .Research = ElephantResearchBonus(client),
                     .Other = ElephantOtherBonus(castle, client),
                     .Total = ElephantPerHour(castle, client)});
}

EffectBreakdown Horses(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::HorseFactory,
                    {.Base = HorseFactoryBonus(castle),
                     .Staff = HorseCheSuBonus(castle, client),
                     .Research = HorseResearchBonus(client),
                     .Other = HorseOtherBonus(castle, client),
                     .Total = HorsePerHour(castle, client)});
}

// Base and total are 64-bit amounts, but the bonuses between them are `int`: a rule that returns a
// wider type would not compile inside these braces.
EffectBreakdown Ships(const CastleModel& castle, const ClientModel& client)
{
    return Complete(castle, client, BuildingType::ShipFactory,
                    {.Base = ShipFactoryBonus(castle),
                     .Staff = ShipCheSuBonus(castle, client),
                     .Research = ShipResearchBonus(client),
                     .Other = ShipOtherBonus(castle, client),
                     .Total = ShipPerHour(castle, client)});
}

} // namespace velmor::Breakdowns
