#pragma once

#include "base/Ref.h"

namespace velmor {
class BuildingModel;
class CastleModel;
class ClientModel;
class HeroModel;
} // namespace velmor

namespace velmor::DataHelper {

// What the hero in charge of a building adds, in percent. Each bonus has two forms: that of any hero at a given
// proficiency, and that of a castle's present staff. Without a hero it is 0.

/// Half of the effect at proficiency 0, all of it at 100.
int RealFuncEffect(int maxEffect, int proficiency);
/// The same, rounded down to one decimal.
float RealFuncEffect2(float maxEffect, int proficiency);
/// What a skill that suits the post adds.
int HeroSkillBonusEffect(int baseEffect, int level);

/// The governor, whose bonus counts for nearly everything in the castle.
int ResourceTongTranBonus(const Ref<HeroModel>& hero, int proficiency);
int ResourceTongTranBonus(const CastleModel& castle, const ClientModel& client);

int FoodDienSoBonus(const Ref<HeroModel>& hero, int proficiency);
int FoodDienSoBonus(const CastleModel& castle, const ClientModel& client);

int GoldBaoPhoBonus(const Ref<HeroModel>& hero, int proficiency);
int GoldBaoPhoBonus(const CastleModel& castle, const ClientModel& client);

int PopChuSuBonus(const Ref<HeroModel>& hero, int proficiency);
int PopChuSuBonus(const CastleModel& castle, const ClientModel& client);

int PeasantPhuUyBonus(const Ref<HeroModel>& hero, int proficiency);
int PeasantPhuUyBonus(const CastleModel& castle, const ClientModel& client);

/// The barracks: recruits and morale.
int MoBinhDoUyBonus(const Ref<HeroModel>& hero, int proficiency);
int MoBinhDoUyBonus(const CastleModel& castle, const ClientModel& client);
int LuyenBinhDoUyBonus(const Ref<HeroModel>& hero, int proficiency);
int LuyenBinhDoUyBonus(const CastleModel& castle, const ClientModel& client);

float ResearchTimeDaiHocSiBonus(const Ref<HeroModel>& hero, int proficiency);
float ResearchTimeDaiHocSiBonus(const CastleModel& castle, const ClientModel& client);

/// The warehouse: its capacity and its safe part.
int CapacityGiamBaBonus(const Ref<HeroModel>& hero, int proficiency);
int CapacityGiamBaBonus(const CastleModel& castle, const ClientModel& client);
int SafeGiamBaBonus(const Ref<HeroModel>& hero, int proficiency);
int SafeGiamBaBonus(const CastleModel& castle, const ClientModel& client);

int SpyPointKhuMatSuBonus(const Ref<HeroModel>& hero, int proficiency);
int SpyPointKhuMatSuBonus(const CastleModel& castle, const ClientModel& client);

/// The five factories share one rule.
int EquipmentCheSuBonus(const Ref<HeroModel>& hero, int proficiency);
int EquipCheSuBonus(const BuildingModel& factory, const ClientModel& client);
int ShieldCheSuBonus(const CastleModel& castle, const ClientModel& client);
int BowCheSuBonus(const CastleModel& castle, const ClientModel& client);
int ElephantCheSuBonus(const CastleModel& castle, const ClientModel& client);
int HorseCheSuBonus(const CastleModel& castle, const ClientModel& client);
int ShipCheSuBonus(const CastleModel& castle, const ClientModel& client);

} // namespace velmor::DataHelper
