#pragma once

#include "base/OrderedMap.h"

#include <vector>

namespace velmor {
class HeroModel;
struct HeroInfo;
} // namespace velmor

namespace velmor::DataHelper {

constexpr int MaxLoyalty = 110;
/// Gold raises loyalty only this far.
constexpr int MaxLoyaltyForGold = 100;

int CostCashIncHeroLoyal(int loyal);
int CostGoldIncHeroLoyal(int loyal);
/// In summon tickets.
int CostSummonHero(const HeroInfo& hero);

/// Counts by item id. The summon ticket is listed with 0: only the server knows how many it gives.
OrderedMap<int, int> HeroRetireRewards(const HeroModel& hero);

// The `ShopInfo` rows that sell experience.
std::vector<int> HeroAddExpItems();
std::vector<int> HeroAddSkillExpItems();

} // namespace velmor::DataHelper
