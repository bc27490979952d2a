/*
 * Splits a running total of experience into a level and the part gathered within it, using the
 * totals at which the levels begin.
 */
#include "ui_common/heroes/HeroLevelProgress.h"

#include "base/Numbers.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroStats.h"

namespace velmor {

HeroLevelProgress HeroLevelProgress::FromExp(int totalExp)
{
    HeroLevelProgress progress = AtLevel(DataHelper::HeroLevelFromExp(totalExp));
    // If a level begins at 100 and the next at 250, a total of 180 gives 80 out of 150.
    progress.Exp = totalExp - HeroExpInfo::Get(progress.Level).Exp;
    return progress;
}

HeroLevelProgress HeroLevelProgress::AtLevel(int level)
{
    const HeroExpInfo* next = level < HeroModel::MaxLevel ? HeroExpInfo::Find(level + 1) : nullptr;
    return {.Level = level, .ExpUp = next ? next->Exp - HeroExpInfo::Get(level).Exp : 0};
}

float HeroLevelProgress::Share() const
{
    return ExpUp > 0 ? Ratio(Exp, ExpUp) : 1;
}

} // namespace velmor
