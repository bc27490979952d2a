#pragma once

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

// The percentages that raise each of a castle's values, source by source as the breakdown dialogs list them: the
// building's level, research, VIP and "other" (kingdom and special resource). The staff's are in StaffBonuses.h.
// A building that the castle lacks adds nothing.

/// The entries of `KingdomInfo::BonusIds`. They are numbered apart from the research effects.
enum class KingdomBonusId { Food = 2, Gold, Peasants, BuildTime = 8, ResearchTime, Horse, Elephant, Ship, Shield, Bow };

int KingdomResourceBonus(const ClientModel& client, KingdomBonusId id);

int FoodFarmBonus(const CastleModel& castle);
int FoodResearchBonus(const ClientModel& client);
int FoodVIPBonus(const ClientModel& client);
int FoodOtherBonus(const CastleModel& castle, const ClientModel& client);

int GoldWorkshopBonus(const CastleModel& castle);
int GoldResearchBonus(const ClientModel& client);
int GoldVIPBonus(const ClientModel& client);
int GoldOtherBonus(const CastleModel& castle, const ClientModel& client);

int PopHouseBonus(const CastleModel& castle);
int PopResearchBonus(const ClientModel& client);
int PopVIPBonus(const ClientModel& client);

int PeasantTrainingGroupBonus(const CastleModel& castle);
int PeasantResearchBonus(const ClientModel& client);
int PeasantVIPBonus(const ClientModel& client);
int PeasantOtherBonus(const CastleModel& castle, const ClientModel& client);

int TimeResearchBonus(const CastleModel& castle);
int ResearchTimeReseachBonus(const ClientModel& client);
int ResearchTimeVIPBonus(const ClientModel& client);
int ResearchTimeOtherBonus(const CastleModel& castle, const ClientModel& client);

int HQBuildTimeVIPBonus(const ClientModel& client);
int HQBuildTimeOtherBonus(const CastleModel& castle, const ClientModel& client);

// The breakdown dialogs have a line for these, but nothing in the game raises them.
inline int PopOtherBonus(const CastleModel&, const ClientModel&)
{
    return 0;
}
inline int MoBinhResearchBonus(const ClientModel&)
{
    return 0;
}
inline int LuyenBinhResearchBonus(const ClientModel&)
{
    return 0;
}

// In the groups below, the first is no percentage but the amount that the others raise.

int CapacityWarehouseBonus(const CastleModel& castle);
int CapacityResearchBonus(const ClientModel& client);

int SafeWarehouseBonus(const CastleModel& castle);
int SafeResearchBonus(const ClientModel& client);

int SpyCenterPointBonus(const CastleModel& castle);
int SpyPointResearchBonus(const ClientModel& client);

int ShieldBlackSmithBonus(const CastleModel& castle);
int ShieldResearchBonus(const ClientModel& client);
int ShieldOtherBonus(const CastleModel& castle, const ClientModel& client);

int BowFactoryBonus(const CastleModel& castle);
int BowResearchBonus(const ClientModel& client);
int BowOtherBonus(const CastleModel& castle, const ClientModel& client);

int ElephantFactoryBonus(const CastleModel& castle);
int ElephantResearchBonus(const ClientModel& client);
int ElephantOtherBonus(const CastleModel& castle, const ClientModel& client);

int HorseFactoryBonus(const CastleModel& castle);
int HorseResearchBonus(const ClientModel& client);
int HorseOtherBonus(const CastleModel& castle, const ClientModel& client);

int ShipFactoryBonus(const CastleModel& castle);
int ShipResearchBonus(const ClientModel& client);
int ShipOtherBonus(const CastleModel& castle, const ClientModel& client);

} // namespace velmor::DataHelper
