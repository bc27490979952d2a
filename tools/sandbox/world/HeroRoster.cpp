/*
 * Prepares heroes for the roster's special cases, using only those who are free. Idle heroes are
 * gathered from the highest id down, and each of the first five gets one case; with fewer than
 * five, nothing is changed at all.
 */
#include "sandbox/world/HeroRoster.h"

#include "data/lookups/Calendar.h"
#include "state/models/battle/PackTroopParams.h"

#include <algorithm>
#include <ranges>

namespace velmor::sandbox {
namespace {

constexpr int TopTitle = 13;
constexpr int FirstMilitaryRank = 1;
constexpr int OldAge = 75;
constexpr int LowLoyalty = 80;
constexpr int FullLoyalty = 110;

bool IsDefending(const Role& role, int heroId)
{
    // The emptiness test must come first, as an empty base has no hero entry to read.
    return std::ranges::any_of(role.Defence, [heroId](const auto& base) {
        return !base.second.empty() && base.second[PackTroopParams::HERO_ID] == heroId;
    });
}

} // namespace

void AddRosterCases(Role& role)
{
    // The last idle heroes, so that those of the kingdom itself stay as the table has them.
    std::vector<int> idle;
    for (const auto& [id, hero] : role.Heroes | std::views::reverse)
        if (id != role.Warlord && hero.Holds.Func == 0 && !IsDefending(role, id))
            idle.push_back(id);
    if (idle.size() < 5)
        return;
    role.Titles[TopTitle] = idle[0];
    role.Titles[FirstMilitaryRank] = idle[1];
    role.Heroes[idle[2]].Loyal = FullLoyalty;
    role.Heroes[idle[3]].Loyal = LowLoyalty;
    // Age is measured from the year in which the role settled: a year of 200 gives a birth year of
    // 125.
    role.Heroes[idle[4]].BirthYear = DataHelper::findCurYear(role.SettledAt) - OldAge;
}

} // namespace velmor::sandbox
