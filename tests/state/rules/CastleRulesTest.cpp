/*
 * Checks the castle rules against fixed numbers, from hourly output and staff bonuses to storage,
 * recruiting, building, research and spying. A test fills table rows, sets research, VIP and
 * kingdom bonuses, puts castles, buildings and heroes into the client model, and then calls the
 * free rule functions on that state. Many expected values hang on where a result is truncated or
 * on single precision, so reordering the arithmetic in a rule can break them even when it stays
 * mathematically equal.
 */
#include "data/ids/ResearchEffect.h"
#include "data/ids/SoldierType.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/buildings/BarracksInfo.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/ElephantFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/HQBuildingInfo.h"
#include "data/tables/buildings/HorseFactoryInfo.h"
#include "data/tables/buildings/LapInfo.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/ShieldFactoryInfo.h"
#include "data/tables/buildings/ShipFactoryInfo.h"
#include "data/tables/buildings/SpyCenterInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/research/ResearchTypeInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "state/TestPlayer.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/Research.h"
#include "state/rules/castles/Spying.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor {

namespace {

using namespace DataHelper;
using CastleRulesTest = TestPlayer;

TEST_F(CastleRulesTest, OutputFollowsPopularityAndWorkers)
{
    AddRow<FarmInfo>(1, [](auto& row) { row.BaseWorker = 2, row.IncFoodProfit = 10; });
    SetResearchEffect(ResearchEffect::FoodProduction, 5);
    // Land 1000 with a BaseWorker of 2 employs at most 2000 workers, so 9000 bring no more than
    // 2000 do. A quarter of the workers gives a quarter of the food, 141 / 4 = 35 after
    // truncation. No popularity or no land means no food, however many workers there are.
    const struct {
        int Popularity, Land, Workers, Food;
    } cases[] = {{80, 1000, 2000, 141}, {80, 1000, 500, 35}, {80, 1000, 9000, 141},
                 {0, 1000, 2000, 0},    {100, 0, 50, 0},     {100, 7, 14, 34}};
    for (const auto& [popularity, land, workers, food] : cases) {
        const CastleModel& castle = AddCastle(1, popularity, land);
        Build(1, BuildingType::Farm, 0, workers);
        EXPECT_EQ(FoodPerHour(castle, client), food) << popularity << ' ' << land << ' ' << workers;
    }
}

// Every source is worth its own id in percent, so a product that asks for a wrong one comes out wrong.
TEST_F(CastleRulesTest, EachProductTakesItsOwnBonuses)
{
    AddRow<FarmInfo>(1, [](auto& row) { row.IncFoodProfit = 100; });
    AddRow<WorkshopInfo>(1, [](auto& row) { row.IncGoldProfit = 200; });
    AddRow<PresidentInfo>(1, [](auto& row) { row.IncPopProfit = 300; });
    AddRow<TrainingGroupInfo>(1, [](auto& row) { row.IncPeasantProfit = 400; });
    AddRow<ShieldFactoryInfo>(1, [](auto& row) { row.ShieldProfit = 100; });
    AddRow<BowFactoryInfo>(1, [](auto& row) { row.BowProfit = 200; });
    AddRow<ElephantFactoryInfo>(1, [](auto& row) { row.ElephantProfit = 300; });
    AddRow<HorseFactoryInfo>(1, [](auto& row) { row.HorseProfit = 400; });
    AddRow<ShipFactoryInfo>(1, [](auto& row) { row.ShipProfit = 500; });
    AddRow<CastleInfo>(1, [](auto& row) { row.SpecialResource = 2; });
    AddRow<KingdomInfo>(1, [](auto& row) {
        row.BonusIds = {2, 3, 4, 10, 11, 12, 13, 14};
        row.BonusValues = {20, 30, 40, 100, 110, 120, 130, 140};
    });
    JoinKingdom(1);
    // Research counts in ones and VIP in thousands, so the digits of a wrong sum tell which source
    // was misread. Food, for example, has to take research effect 7, VIP bonus 2 and kingdom bonus
    // 2.
    for (int id = 1; id <= 14; ++id) {
        SetResearchEffect(id, id);
        SetVipBonus(VipBonusId{id}, 1000 * id);
    }
    const CastleModel& castle = AddCastle(1);
    SyncCastle(MapElement(1).addArrayLong(3, {0, 560, 560, 7000, 21000}));
    // One hero staffs all the buildings, yet is worth a different amount in each job: intelligence
    // 15 gives 3 for food and gold but 5 for population, and strength 25 gives 5 for peasants.
    AddHero(1, {.Strength = 25, .Intelligence = 15});
    for (int type = 1; type <= BuildingTypeCount; ++type)
        Build(1, BuildingType{type}, 1);

    // Base 100, governor 2, then staff, level, research, VIP, kingdom and special resource.
    EXPECT_EQ(FoodPerHour(castle, client, 1), 102 + 3 + 100 + 7 + 2000 + 20);
    // The extra 50 comes from the castle's special resource, which of the four hourly products
    // counts for gold alone.
    EXPECT_EQ(GoldPerHour(castle, client, 1), 102 + 3 + 200 + 6 + 3000 + 30 + 50);
    EXPECT_EQ(PopPerHour(castle, client), 102 + 5 + 300 + 8 + 1000);
    EXPECT_EQ(PeasantPerHour(castle, client, 1), 102 + 5 + 400 + 9 + 4000 + 40);
    // The factory's profit is a factor here and not one more addend: 100 to 500 percent multiply
    // the other bonuses by 1 to 5. VIP has no share in it.
    EXPECT_EQ(EquipInc(SoldierType::Infantry, castle, client), 1 * (107 + 13 + 130));
    EXPECT_EQ(EquipInc(SoldierType::Archer, castle, client), 2 * (107 + 12 + 140));
    EXPECT_EQ(EquipInc(SoldierType::Elephant, castle, client), 3 * (107 + 11 + 110));
    EXPECT_EQ(EquipInc(SoldierType::Cavalry, castle, client), 4 * (107 + 10 + 100));
    EXPECT_EQ(EquipInc(SoldierType::Navy, castle, client), 5 * (107 + 14 + 120));
}

TEST_F(CastleRulesTest, StaffAddByStatSkillAndProficiency)
{
    using Bonus = int (*)(const CastleModel&, const ClientModel&);
    // In the third row intelligence 50 is worth 10, proficiency 50 leaves three quarters of that,
    // truncated to 7, and skill 19 at level 4 adds 2, which makes 9. The fourth row stays at 10,
    // because skill 20 counts for gold and not for food.
    const struct {
        BuildingType Building;
        Bonus Get;
        Hero Staff;
        int Percent;
    } cases[] = {
        {BuildingType::Headquarters,
         ResourceTongTranBonus,
         {.Strength = 110, .Intelligence = 110, .Skill = 19, .SkillLevel = 9},
         11},
        {BuildingType::Farm, FoodDienSoBonus, {.Intelligence = 14, .Proficiency = 0}, 1},
        {BuildingType::Farm, FoodDienSoBonus, {.Intelligence = 50, .Skill = 19, .SkillLevel = 4, .Proficiency = 50}, 9},
        {BuildingType::Farm, FoodDienSoBonus, {.Intelligence = 50, .Skill = 20, .SkillLevel = 4}, 10},
        {BuildingType::Workshop, GoldBaoPhoBonus, {.Intelligence = 50, .Skill = 20, .SkillLevel = 4}, 12},
        {BuildingType::House, PopChuSuBonus, {.Intelligence = 30, .Skill = 21, .SkillLevel = 4}, 12},
        {BuildingType::TrainingGroup, PeasantPhuUyBonus, {.Strength = 50, .Skill = 42, .SkillLevel = 4}, 12},
        {BuildingType::Barracks, LuyenBinhDoUyBonus, {.Strength = 30, .Skill = 43, .SkillLevel = 4}, 12},
        {BuildingType::Warehouse, SafeGiamBaBonus, {.Strength = 50, .Skill = 44, .SkillLevel = 4}, 12},
        {BuildingType::SpyCenter, SpyPointKhuMatSuBonus, {.Agility = 150, .Skill = 22, .SkillLevel = 4}, 12},
        {BuildingType::SpyCenter, SpyPointKhuMatSuBonus, {.Agility = 150, .Skill = 46, .SkillLevel = 4}, 12},
        {BuildingType::ShipFactory, ShipCheSuBonus, {.Strength = 50, .Skill = 45, .SkillLevel = 4}, 12},
    };
    // Castle, building staff and hero share one id, raised for each case so that no hero or
    // building of an earlier case is picked up. The hero is added last, which lets the second
    // check see a building whose staff id leads to nobody.
    for (int id = 1; const auto& [building, get, staff, percent] : cases) {
        const CastleModel& castle = AddCastle(++id);
        EXPECT_EQ(get(castle, client), 0) << "no building " << building;
        Build(id, building, id);
        EXPECT_EQ(get(castle, client), 0) << "a hero who has left " << building;
        AddHero(id, staff);
        EXPECT_EQ(get(castle, client), percent) << building;
    }
    EXPECT_EQ(ResearchTimeDaiHocSiBonus(AddHero(1, {.Intelligence = 150, .Skill = 23, .SkillLevel = 8}), 0), 7 * 0.1f);
    // Without proficiency half of an effect remains, and at full proficiency all of it. Half of
    // 1.5 is 0.75, which this variant cuts to one decimal, where RealFuncEffect cuts to a whole
    // number.
    EXPECT_EQ(RealFuncEffect2(1.5f, 0), 0.7f);
    // Single precision: 0.53 x 100 falls short of 53, while 0.58 x 50 reaches 29 where double would not.
    for (const auto& [effect, proficiency, result] : {std::tuple{100, 6, 52}, {50, 16, 29}, {2, 0, 1}, {2, 100, 2}})
        EXPECT_EQ(RealFuncEffect(effect, proficiency), result) << effect << " at " << proficiency;
}

TEST_F(CastleRulesTest, LimitsAddUpOverCastles)
{
    AddRow<WarehouseInfo>(1, [](auto& row) { row.Capacity = 10000, row.Safe = 1000; });
    AddRow<PresidentInfo>(1, [](auto& row) { row.MaxPopBase = 0.5f, row.MaxPopBonus = 100; });
    SetResearchEffect(ResearchEffect::WarehouseCapacity, 20);
    SetResearchEffect(ResearchEffect::WarehouseSafe, 1);
    AddHero(1, {.Intelligence = 200});
    AddHero(2, {.Strength = 25});
    const CastleModel& castle = AddCastle(1, 10, 1001);
    Build(1, BuildingType::Headquarters, 1);
    Build(1, BuildingType::Warehouse, 2);
    Build(1, BuildingType::House);
    AddCastle(2);
    Build(2, BuildingType::Warehouse);

    // The percentages are added before they are applied: research 20, governor 10 and warehouse
    // keeper 5 turn 10000 into 13500. The second castle has no staff and gets the 20 alone. The
    // protected amount follows the same way, 1000 with 1 + 10 + 5 percent.
    EXPECT_EQ(WarehouseCapacityCastle(castle, client), 13500);
    EXPECT_EQ(WarehouseCapacity(client), 13500 + 12000);
    EXPECT_EQ(WarehouseSafe(client), 1160 + 1010);
    // 1001 land at 0.5 is 500.5, cut to 500 before the bonus of 100 is added.
    EXPECT_EQ(HousePop(castle), 600);
    AddRow<PresidentInfo>(2, [](auto& row) { row.MaxPopBase = 0.7f; });
    // 0.7f is slightly less than 0.7, so a product worked out in double would be truncated to 699.
    EXPECT_EQ(HousePop(2, 1000), 700) << "in single precision";
    // The position in the list is the type passed in. Types 0, 1 and 7 hold nothing, and the
    // others divide the capacity by a fixed number, as in 13500 / 200 = 67.
    for (int type = 0; const int count : {0, 0, 270, 270, 67, 135, 27, 0})
        EXPECT_EQ(EquipCount(type++, 13500), count);
}

TEST(ProductionTest, GainsSinceTheLastUpdateRoundAsTheServersDo)
{
    // Exact arithmetic would give 300 and 10 for the second and third.
    const struct {
        // The loss depends on the inputs: at the same rate 10 and 37 seconds come out whole while
        // 300 seconds fall one short. Multiplying first and dividing last would remove it and no
        // longer match.
        int64_t Seconds, PerHour, Gain;
    } cases[] = {{10, 3600, 10}, {300, 3600, 299}, {100, 360, 9}, {37, 3600, 37}, {0, 3600, 0}, {3600, 0, 0}};
    for (const auto& [seconds, perHour, gain] : cases)
        EXPECT_EQ(ProducedIn(seconds, perHour), gain) << seconds << " s at " << perHour;
}

TEST_F(CastleRulesTest, HeroesRecruitExploreAndRelieve)
{
    // A missing barracks is not one of level 0.
    for (const int level : {0, 1})
        AddRow<BarracksInfo>(level, [](auto& row) { row.SoLinhChieuMo = 500, row.NhietHuyetLuyenBinh = 50; });
    const Ref<HeroModel> hero = AddHero(1, {.Strength = 100, .Intelligence = 330});
    const CastleModel& castle = AddCastle(1, 80);
    // The castle has no barracks yet, so both rules must answer 0 although a row for level 0
    // exists with values of its own.
    EXPECT_EQ(MaxRecruitSoldiersOfHero(hero, castle), 0);
    EXPECT_EQ(LuyenBinhNhietHuyet(castle, client), 0);
    Build(1, BuildingType::Barracks, 1);
    SyncCastle(MapElement(1).addLong(4, 12));
    SetResearchEffect(ResearchEffect::ExploredLand, 50);

    EXPECT_EQ(MaxRecruitSoldiersOfHero(hero, castle), 80);
    EXPECT_EQ(MaxRecruitSoldiersOfHero(nullptr, castle), 0);
    EXPECT_EQ(MaxIncreaseMoraleOfHero(hero, castle), 8);
    EXPECT_EQ(MoBinhSoliders(castle, client), 532);
    EXPECT_EQ(LuyenBinhNhietHuyet(castle, client), 52);
    // Intelligence 330 raised by the 50 percent research effect gives 495.
    EXPECT_EQ(MaxExploreLandOfHero(hero, client), 495);
    EXPECT_EQ(FoodCostIncreasePoppularity(castle, client), 3);
    EXPECT_EQ(PopularityEffectCostFoodOfHero(hero), 0.5f);

    // The maximum is spread over ten turns and a started turn counts in full: 301 of 1000 needs
    // 3.01 turns, hence 4. A maximum of 0 gives 0 turns and must not lead to a division by zero.
    const struct {
        int Amount, Maximum, Turns;
    } cases[] = {{1000, 1000, 10}, {1, 1000, 1}, {301, 1000, 4}, {5, 0, 0}};
    for (const auto& [amount, maximum, turns] : cases) {
        EXPECT_EQ(TurnToRecruitSoldiers(amount, maximum), turns);
        EXPECT_EQ(TurnToIncreaseMorale(amount, maximum), turns);
    }
    EXPECT_EQ(NumRecruitSoldiersFromTurns(3, 1005), 301);
    EXPECT_EQ(NumMoraleIncreasedFromTurn(5, 1 << 30), 1 << 29);
}

TEST_F(CastleRulesTest, RecruitsEatMoreAtEachLevel)
{
    SoldierInfo soldier;
    soldier.id = SoldierType::Infantry;
    soldier.Food = 2;
    // A level is worth 30 percent of the base food, with level 1 as the base: level 3 costs 160
    // percent and level 0 only 70. At 3.2 food a head, 1000 food feeds 312 soldiers. With research
    // at 100 percent the food is 0, and the count of soldiers is then 0 as well instead of a
    // division by zero.
    const struct {
        int Level, Research, FoodForHundred, SoldiersForThousand;
    } cases[] = {{1, 0, 200, 500}, {3, 0, 320, 312}, {3, 10, 288, 347}, {0, 0, 140, 714}, {1, 100, 0, 0}};
    for (const auto& [level, research, food, soldiers] : cases) {
        Sync(Battle().addArrayInt(4, {0, 0, level}));
        SetResearchEffect(ResearchEffect::RecruitFoodCost, research);
        EXPECT_EQ(FoodCostRecruitSoldiers(100, soldier, client), food);
        EXPECT_EQ(NumRecruitSoldiersFromFood(1000, soldier, client), soldiers);
    }
}

TEST_F(CastleRulesTest, JobsAreRoundedInSinglePrecision)
{
    // Worked out in single precision, as the server does: double precision differs in each of the last three rows.
    const Ref<HeroModel> hero = AddHero(1, {.Intelligence = 100});
    // Exact arithmetic would give 252 seconds in the fourth row, and 105 for experience and land
    // in the last.
    const struct {
        int Research, Seconds, Time, Exp, Land;
    } cases[] = {{0, 3600, 3600, 100, 100},
                 {10, 3600, 3240, 110, 110},
                 {15, 3600, 3060, 115, 115},
                 {16, 300, 253, 116, 116},
                 {5, 100, 95, 104, 104}};
    for (const auto& [research, seconds, time, exp, land] : cases) {
        for (const ResearchEffect effect :
             {ResearchEffect::JobTime, ResearchEffect::JobExperience, ResearchEffect::ExploredLand})
            SetResearchEffect(effect, research);
        EXPECT_EQ(HeroWorkingTime(seconds, client), time) << research;
        EXPECT_EQ(HeroJobExp(100, client), exp) << research;
        EXPECT_EQ(MaxExploreLandOfHero(hero, client), land) << research;
    }
}

TEST_F(CastleRulesTest, UpgradesGetCheaperAndQuicker)
{
    AddRow<HQBuildingInfo>(1, [](auto& row) { row.ReduceBuildTime = 5; });
    AddRow<KingdomInfo>(1, [](auto& row) { row.BonusIds = {8}, row.BonusValues = {3}; });
    JoinKingdom(1);
    const CastleModel& castle = AddCastle(1);
    Build(1, BuildingType::Headquarters);
    SetVipBonus(VipBonusId::BuildTime, 7);
    SetResearchEffect(ResearchEffect::BuildingTime, 10);
    SetResearchEffect(ResearchEffect::BuildingGoldCost, 15);

    // Building 5, kingdom 3, VIP 7 and research 10 make 25 percent off 3600.
    EXPECT_EQ(CostTimeUpgradeBuilding(3600, castle, client), 2700);
    // The numbers fit one part of 10 percent and one of 15: 1.9 and 2.85 are cut to 1 and 2. A
    // single cut of 25 percent would take 4.75, truncated to 4.
    EXPECT_EQ(CostTimeUpgradeBuilding(19, castle, client), 19 - 1 - 2) << "each part is truncated on its own";
    EXPECT_EQ(CostGoldUpgradeBuilding(10000, client), 8500);
    // Multiplying this price by a percentage does not fit 32 bits, so the rule must not do so in a
    // plain int.
    EXPECT_EQ(CostGoldUpgradeBuilding(2'000'000'000, client), 1'700'000'000);
    EXPECT_EQ(CostGoldUpgradeBuilding(987'654'321, client), 839'506'161) << "exactly, 839,506,173";
}

TEST(CashPricesTest, MatchTheServerToTheLastCoin)
{
    // Exact arithmetic would make the last one 27.
    const struct {
        // An upgrade that needs nothing still costs 1 cash.
        int Food, Gold, Items, Seconds, Cash;
    } cases[] = {{0, 0, 0, 0, 1},
                 {0, 9000, 0, 2700, 18},
                 {10000, 10000, 20, 300, 20},
                 {0, 10000, 1, 0, 10},
                 {27000, 3000, 0, 0, 28}};
    for (const auto& [food, gold, items, seconds, cash] : cases)
        EXPECT_EQ(CashToUpgradeBuilding(food, gold, items, seconds), cash);
    // Each started 300 seconds costs 1 cash, so 301 seconds already cost 2. Time that is used up
    // or negative is still charged the minimum of 1.
    for (const auto& [seconds, cash] : {std::pair{-5, 1}, {0, 1}, {300, 1}, {301, 2}})
        EXPECT_EQ(CashToSkipUpgradeBuilding(seconds), cash);
}

TEST_F(CastleRulesTest, OnlyTheCapitalShortensResearch)
{
    AddRow<LapInfo>(1, [](auto& row) { row.ReduceResearchTime = 5; });
    AddRow<KingdomInfo>(1, [](auto& row) { row.Capital = 2, row.BonusIds = {9}, row.BonusValues = {1}; });
    SetResearchEffect(ResearchEffect::ResearchTime, 4);
    SetVipBonus(VipBonusId::ResearchTime, 2);
    AddHero(1, {.Intelligence = 75});
    AddCastle(1);
    Build(1, BuildingType::Academy, 1);
    JoinKingdom(1);
    // The kingdom's capital is castle 2, which the player does not own yet, so nothing is taken
    // off, not even the research and VIP bonuses.
    EXPECT_EQ(CostTimeResearch(1000, client), 1000);

    AddCastle(2);
    Build(2, BuildingType::Academy, 1);
    JoinKingdom(1);
    // Academy 5, kingdom 1, research 4 and VIP 2 make 12 percent, and the last half percent is the
    // hero's.
    EXPECT_EQ(CostTimeResearch(1000, client), 875);
    // The castle's popularity scales the whole reduction: at 50 the 12.5 percent shrink to 6.25,
    // and 937.5 is rounded up to 938.
    AddCastle(2, 50);
    EXPECT_EQ(CostTimeResearch(1000, client), 938);
}

TEST_F(CastleRulesTest, AResearchIsFoundAtItsLastPosition)
{
    AddRow<ResearchTypeInfo>(1, [](auto& row) { row.Cells = {3, 2, 9}; });
    for (const int id : {2, 3}) {
        AddRow<ResearchPosInfo>(id, [](auto& row) { row.Child = {1, 2}; });
        AddRow<ResearchInfo>(id, [](auto& row) { row.Type = 1; });
    }
    // A result of 0 stands for no position. Research 4 is given no row here, and research 3 gets 0
    // although it is listed among the cells.
    for (const auto& [research, position] : {std::pair{2, 2}, {3, 0}, {4, 0}})
        EXPECT_EQ(ResearchPosIdFromResearchId(research), position);
}

TEST_F(CastleRulesTest, SpiesOweNothingToTheGovernor)
{
    AddRow<SpyCenterInfo>(1, [](auto& row) { row.DiemThamBao = 100; });
    SetResearchEffect(ResearchEffect::SpyPoints, 10);
    AddHero(1, {.Strength = 400, .Agility = 300});
    const CastleModel& castle = AddCastle(1, 90);
    Build(1, BuildingType::Headquarters, 1);
    Build(1, BuildingType::SpyCenter, 1);
    // Research adds 10 and the spy hero 20 percent to the 100 points, and popularity 90 takes 130
    // down to 117. The same hero is governor with strength 400, so a governor's bonus slipping in
    // would show at once.
    EXPECT_EQ(SpyPoints(castle, client), 117);

    for (int level = 1; level <= 15; ++level)
        AddRow<SpyCenterLevel>(level, [&](auto& row) { row.Point = 100 * level; });
    // The level is the highest one whose points are reached, but at least 1. It stops at 14 even
    // though a row for level 15 exists and 9000 points would reach it.
    for (const auto& [points, level] : {std::pair{0, 1}, {199, 1}, {200, 2}, {9000, 14}})
        EXPECT_EQ(SpyPointLevel(points), level);
}

} // namespace

} // namespace velmor
