/*
 * Treats two skill ids as the same when they are equal or form one of the fixed pairs: 13 matches
 * 36 as well as itself.
 */
#include "state/rules/heroes/HeroSkills.h"

#include <utility>

namespace velmor::DataHelper {

namespace {

constexpr std::pair<int, int> TwinSkills[] = {{13, 36}, {14, 37}, {15, 38}, {16, 39}, {17, 40}, {18, 41}, {22, 46}};

} // namespace

bool IsSameSkill(int skillA, int skillB)
{
    for (const auto& [first, second] : TwinSkills) {
        if (skillA == first || skillA == second)
            return skillB == first || skillB == second;
    }
    return skillA == skillB;
}

} // namespace velmor::DataHelper
