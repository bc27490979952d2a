/*
 * Works out the power of a war force from soldier levels and research, and the gold and cash
 * prices of a rebirth from the seconds into the war.
 */
#include "state/rules/war/WarFormulas.h"

#include "base/Numbers.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/battle/ForcePowerHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmor::DataHelper {

namespace {

constexpr float ResearchStep = 2.5f;
constexpr float PowerDivisor = 20.f;
constexpr std::int64_t RebornGoldBase = 20000;
constexpr std::int64_t RebornGoldPerSecond = 200;
constexpr float RebornCashSecondsPerUnit = 25.f;
constexpr int RebornCashBase = 5;

// The search starts at 1, so an empty list counts as level 1.
int HighestSoldierLevel(const ClientModel& client)
{
    int level = 1;
    const auto& levels = client.BattleData().SoldierLevel();
    for (int i = 0; i < levels.Count(); ++i)
        level = std::max(level, levels[i]);
    return level;
}

} // namespace

// Level 10 with researches 5 and 3 gives 10 + 10 + 5 = 25, and 25 / 20 turns 1000 into 1250. A sum
// below 20 would shrink the power, so the heroes' own is returned then.
int LMC_PowerForces(const ClientModel& client, int heroesPower)
{
    float f = static_cast<float>(HighestSoldierLevel(client));
    const int dmg = ForcePowerHelper::findMaxLevelOfDMGResearch(client);
    const int hp = ForcePowerHelper::findMaxLevelOfHpResearch(client);
    if (dmg >= 1)
        f += static_cast<float>(dmg - 1) * ResearchStep;
    if (hp >= 1)
        f += static_cast<float>(hp - 1) * ResearchStep;
    const float scaled = f / PowerDivisor * static_cast<float>(heroesPower);
    return std::max(ToInt(scaled), heroesPower);
}

// 60 seconds cost 60 * 200 + 20000 = 32000.
std::int64_t LMC_CostRebornGold(std::int64_t seconds)
{
    // Held at the top of `int`, as the cash price is: no purse holds more, and the price cell shows it whole.
    return std::min<std::int64_t>(SaturatingAdd(SaturatingMul(seconds, RebornGoldPerSecond), RebornGoldBase),
                                  std::numeric_limits<int>::max());
}

// Each begun 25 seconds adds 1 to the base: 60 seconds give 2.4, rounded up to 3, so the price is
// 8.
int LMC_CostRebornCash(std::int64_t seconds)
{
    const float units = static_cast<float>(seconds) / RebornCashSecondsPerUnit;
    return SaturatingAdd(CeilToInt(units), RebornCashBase);
}

} // namespace velmor::DataHelper
