/*
 * Works out level caps, upgrade prices in gold and the experience that a piece or seal yields as
 * material. Caps come from the quality row until limit breaks take over. The gold for levels is
 * summed first and discounted in a separate step. Material experience adds up one column over
 * several tables, and the cap decides which level row counts.
 */
#include "state/rules/equipment/EquipmentUpgrades.h"

#include "data/ids/ResearchEffect.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/items/GemSocketInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/Percent.h"
#include "state/rules/equipment/EquipmentStats.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr int64_t GoldPerSealExp = 900;

int64_t Discounted(int64_t gold, const ClientModel& client)
{
    return gold - PercentOf(gold, client.GetReserchEffect(ResearchEffect::EquipmentGoldCost));
}

/// `expOf` picks the same column from the piece's rows in four tables.
template <class LevelRow, class Column>
int MaterialExp(const Equipment& material, Column expOf)
{
    int exp = expOf(GetEquipStarInfo(material)) + expOf(QualityInfo::Get(material.Quality()));
    // The row is that of the cap reached, not of the present level: a piece at 52 whose experience
    // allows 54 counts row 54.
    if (material.Level() > LimitBreakLevel)
        exp += expOf(LevelRow::Get(EquipmentLevelMax(material)));
    // Sockets that hold a gem are not counted.
    if (const auto openSockets = std::ranges::count(material.Sockets(), Equipment::OpenSocket); openSockets > 0)
        exp += expOf(GemSocketInfo::Get(static_cast<int>(openSockets)));
    return exp;
}

} // namespace

int EquipmentLevelMax(int level, int quality, int totalExp)
{
    if (level < LimitBreakLevel)
        return QualityInfo::Get(quality).MaxLevel;
    int cap = level;
    // Climbs from the present level, so the cap is never below it. If rows 51, 52 and 53 needed
    // 100, 200 and 300, level 50 with 250 would give 52. The bound is tested first, so no row past
    // 60 is read.
    while (cap < MaxEquipmentLevel && totalExp >= BreakthroughInfo::Get(cap + 1).Exp)
        ++cap;
    return cap;
}

int LimitBreakExp(int level)
{
    return level <= LimitBreakLevel ? 0 : BreakthroughInfo::Get(level).Exp;
}

int EquipmentLevelMax(const Equipment& equipment)
{
    return EquipmentLevelMax(equipment.Level(), equipment.Quality(), equipment.TotalExp());
}

int SealLevelMax(int quality)
{
    return SealQualityInfo::Get(quality).MaxLevel;
}

int SealLevelMax(const Equipment& seal)
{
    return SealLevelMax(seal.Quality());
}

int GoldUpgradeLevelEquipment(int levelFrom, int levelTo)
{
    int gold = 0;
    // Each row holds the price of reaching its level: from 3 to 5 adds rows 4 and 5.
    for (int level = levelFrom; level < levelTo; ++level)
        gold += ClothesLevelInfo::Get(level + 1).NeedGold;
    return gold;
}

int CostGoldUpgradeEquipment(int gold, const ClientModel& client)
{
    return static_cast<int>(Discounted(gold, client));
}

int64_t CostGoldUpgradeSeal(int exp, const ClientModel& client)
{
    // GoldPerSealExp is 64 bits wide, so the product is too: 3,000,000 experience comes to
    // 2,700,000,000 gold, more than a 32-bit int holds.
    return Discounted(exp * GoldPerSealExp, client);
}

int EquipLimitBreakMaterialExp(const Equipment& material)
{
    return MaterialExp<BreakthroughInfo>(material, [](const auto& row) { return row.BreakthroughExp; });
}

int SealUpgradeLevelMaterialEquipExp(const Equipment& material)
{
    return MaterialExp<ClothesLevelInfo>(material, [](const auto& row) { return row.ReceiveSealExp; });
}

int SealUpgradeLevelMaterialSealExp(const Equipment& material)
{
    return SealExpTreeInfo::Get(material.Level()).ReceiveSealExp +
           SealQualityInfo::Get(material.Quality()).ReceiveSealExp;
}

} // namespace velmor::DataHelper
