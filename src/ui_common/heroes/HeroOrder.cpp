/*
 * Sorts heroes by a pair of numbers made from the chosen code, the second breaking ties of the
 * first. Each entry must hold a hero, as the comparison follows the references unchecked.
 */
#include "ui_common/heroes/HeroOrder.h"

#include "data/tables/heroes/HeroInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"

#include <algorithm>

namespace velmor {
namespace {

std::pair<int, int> SortKey(const HeroModel& hero, HeroSortCode code)
{
    const int rarity = hero.HeroInfo().Rare;
    switch (code) {
    case FILTER_LEVEL:
        // Rarity leads here, so a rarer hero comes before one of a higher level.
        return {rarity, hero.Level()};
    case FILTER_SUM:
        return {UIHelper::HeroStatValue(code, hero), 0};
    // Negated so that the earlier birth year is the greater key and the oldest comes first.
    case FILTER_AGE:
        // By birth, so that a new year cannot begin in the middle of a sort.
        return {-hero.BirthYear(), rarity};
    case FILTER_POWER:
    case FILTER_INT:
    case FILTER_STR:
    case FILTER_AGI:
    case FILTER_SOLDIER:
        return {UIHelper::HeroStatValue(code, hero), rarity};
    }
    return {};
}

} // namespace

void SortHeroes(std::vector<Ref<HeroModel>>& heroes, HeroSortCode code, bool reversed)
{
    std::stable_sort(heroes.begin(), heroes.end(), [=](const Ref<HeroModel>& a, const Ref<HeroModel>& b) {
        // Reversing swaps the operands and not the finished list, which would also turn round the
        // order of equal heroes.
        return reversed ? SortKey(*a, code) < SortKey(*b, code) : SortKey(*b, code) < SortKey(*a, code);
    });
}

} // namespace velmor
