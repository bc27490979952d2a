/*
 * Turns the hero posted in a building into a bonus. The castle overloads find the building, its
 * hero and his proficiency through OfStaff, then call the overload that takes a hero directly.
 * Most of those pass a Post to BonusAt, which combines stat, skill and proficiency; the governor
 * has a simpler rule. An empty post, or a missing building or hero, gives 0.
 */
#include "state/rules/castles/StaffBonuses.h"

#include "base/Numbers.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroSkills.h"

namespace velmor::DataHelper {

namespace {

constexpr int GovernorDivisor = 20;
constexpr int SkillPercentPerLevel = 5;
constexpr float AcademyScale = 0.1f;

// What a post rewards: the hero's stat, how many points of it make one unit of bonus, and the
// skill id that raises it. A larger divisor means a weaker bonus: 100 points give 20 with divisor
// 5, but 6 with 15.
struct Post {
    int (HeroModel::*Stat)() const;
    int Divisor;
    int Skill;
};

constexpr Post FarmPost{&HeroModel::Intelligence, 5, 19};
constexpr Post WorkshopPost{&HeroModel::Intelligence, 5, 20};
constexpr Post HousePost{&HeroModel::Intelligence, 3, 21};
constexpr Post TrainingGroupPost{&HeroModel::Strength, 5, 42};
constexpr Post BarracksPost{&HeroModel::Strength, 3, 43};
constexpr Post AcademyPost{&HeroModel::Intelligence, 15, 23};
constexpr Post WarehousePost{&HeroModel::Strength, 5, 44};
constexpr Post SpyCenterPost{&HeroModel::Agility, 15, 22};
constexpr Post FactoryPost{&HeroModel::Strength, 5, 45};

// Proficiency 0 still gives half the effect, and 100 gives all of it.
float ProficiencyFactor(int proficiency)
{
    return static_cast<float>(proficiency) * 0.5f / 100 + 0.5f;
}

// The order matters, because each step rounds down. On the farm, intelligence 103 gives 20, a
// matching skill at level 4 adds 4, and proficiency 50 leaves 24 * 0.75 = 18.
int BonusAt(const Post& post, const Ref<HeroModel>& hero, int proficiency)
{
    if (!hero)
        return 0;
    int effect = FloorToInt(Ratio(((*hero).*post.Stat)(), post.Divisor));
    if (IsSameSkill(post.Skill, hero->KyNang().Id()))
        effect += HeroSkillBonusEffect(effect, hero->KyNang().TotalLevel());
    return RealFuncEffect(effect, proficiency);
}

// The bonus functions are overloaded by name. This pointer type selects the overload taking a hero
// and lets Percent be deduced as int or float.
template <class Percent>
using HeroBonus = Percent (*)(const Ref<HeroModel>&, int);

template <class Percent>
Percent OfStaff(const BuildingModel& building, const ClientModel& client, HeroBonus<Percent> bonus)
{
    // A staff id of 0 or less means nobody is posted, and the client is then not asked. The hero
    // may still be null if the lookup finds none.
    const Ref<HeroModel> hero = building.Staff() > 0 ? client.GetHero(building.Staff()) : nullptr;
    return hero ? bonus(hero, hero->Func().Proficiency()) : 0;
}

template <class Percent>
Percent OfStaff(const CastleModel& castle, BuildingType type, const ClientModel& client, HeroBonus<Percent> bonus)
{
    const Ref<BuildingModel> building = castle.GetBuilding(type);
    return building ? OfStaff(*building, client, bonus) : 0;
}

} // namespace

int RealFuncEffect(int maxEffect, int proficiency)
{
    return FloorToInt(ProficiencyFactor(proficiency) * static_cast<float>(maxEffect));
}

// Like RealFuncEffect, but keeps one decimal by rounding down in tenths: 2.5 at proficiency 50
// becomes 1.8.
float RealFuncEffect2(float maxEffect, int proficiency)
{
    return std::floor(maxEffect * 10 * ProficiencyFactor(proficiency)) / 10;
}

// Five percent of the base per level: a base of 40 at level 3 adds 6, while a base of 7 at level 1
// adds 0. The product is formed in 64 bits so that it cannot overflow an int.
int HeroSkillBonusEffect(int baseEffect, int level)
{
    return FloorToInt(static_cast<float>(int64_t{baseEffect} * level * SkillPercentPerLevel) / 100);
}

// Uses strength and intelligence together, and no skill raises it. 90 and 70 give 160 / 20 = 8
// before proficiency.
int ResourceTongTranBonus(const Ref<HeroModel>& hero, int proficiency)
{
    if (!hero)
        return 0;
    return RealFuncEffect(FloorToInt(Ratio(hero->Strength() + hero->Intelligence(), GovernorDivisor)), proficiency);
}

// The governor is the hero posted in the headquarters.
int ResourceTongTranBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Headquarters, client, ResourceTongTranBonus);
}

int FoodDienSoBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(FarmPost, hero, proficiency);
}

int FoodDienSoBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Farm, client, FoodDienSoBonus);
}

int GoldBaoPhoBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(WorkshopPost, hero, proficiency);
}

int GoldBaoPhoBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Workshop, client, GoldBaoPhoBonus);
}

int PopChuSuBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(HousePost, hero, proficiency);
}

int PopChuSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::House, client, PopChuSuBonus);
}

int PeasantPhuUyBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(TrainingGroupPost, hero, proficiency);
}

int PeasantPhuUyBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::TrainingGroup, client, PeasantPhuUyBonus);
}

int MoBinhDoUyBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(BarracksPost, hero, proficiency);
}

int MoBinhDoUyBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Barracks, client, MoBinhDoUyBonus);
}

// The same barracks hero serves recruiting and training with the same figure, so a change to
// BarracksPost affects both.
int LuyenBinhDoUyBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return MoBinhDoUyBonus(hero, proficiency);
}

int LuyenBinhDoUyBonus(const CastleModel& castle, const ClientModel& client)
{
    return MoBinhDoUyBonus(castle, client);
}

// BonusAt has already rounded to a whole number, so the result moves in steps of a tenth:
// intelligence 90 at full proficiency gives 6, hence 0.6 percent without the skill.
float ResearchTimeDaiHocSiBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return static_cast<float>(BonusAt(AcademyPost, hero, proficiency)) * AcademyScale;
}

float ResearchTimeDaiHocSiBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Academy, client, ResearchTimeDaiHocSiBonus);
}

int CapacityGiamBaBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(WarehousePost, hero, proficiency);
}

int CapacityGiamBaBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::Warehouse, client, CapacityGiamBaBonus);
}

// Storage capacity and the safe amount share the warehouse hero's bonus.
int SafeGiamBaBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return CapacityGiamBaBonus(hero, proficiency);
}

int SafeGiamBaBonus(const CastleModel& castle, const ClientModel& client)
{
    return CapacityGiamBaBonus(castle, client);
}

int SpyPointKhuMatSuBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(SpyCenterPost, hero, proficiency);
}

int SpyPointKhuMatSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::SpyCenter, client, SpyPointKhuMatSuBonus);
}

// One rule for all five factories. The castle versions below differ only in the building whose
// hero they look up.
int EquipmentCheSuBonus(const Ref<HeroModel>& hero, int proficiency)
{
    return BonusAt(FactoryPost, hero, proficiency);
}

// For callers that already hold the factory, which spares the lookup by type.
int EquipCheSuBonus(const BuildingModel& factory, const ClientModel& client)
{
    return OfStaff(factory, client, EquipmentCheSuBonus);
}

int ShieldCheSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::ShieldFactory, client, EquipmentCheSuBonus);
}

int BowCheSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::BowFactory, client, EquipmentCheSuBonus);
}

int ElephantCheSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::ElephantFactory, client, EquipmentCheSuBonus);
}

int HorseCheSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::HorseFactory, client, EquipmentCheSuBonus);
}

int ShipCheSuBonus(const CastleModel& castle, const ClientModel& client)
{
    return OfStaff(castle, BuildingType::ShipFactory, client, EquipmentCheSuBonus);
}

} // namespace velmor::DataHelper
