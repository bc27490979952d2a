/*
 * Pairs a hero's full price with the first-summon flag and applies the discount only when the
 * tickets are asked for: a full 99 becomes 19.8, charged as 20.
 */
#include "state/rules/heroes/SummonPrice.h"

#include "base/Numbers.h"
#include "state/rules/heroes/HeroCosts.h"

namespace velmor::DataHelper {

namespace {

constexpr float FirstSummonShare = 0.2f;

} // namespace

int SummonPrice::Tickets() const
{
    return First ? CeilToInt(static_cast<float>(Full) * FirstSummonShare) : Full;
}

SummonPrice SummonHeroPrice(const HeroInfo& hero, bool firstSummon)
{
    return {CostSummonHero(hero), firstSummon};
}

} // namespace velmor::DataHelper
