/*
 * Shows a hero's gains and runs the experience bar from the total before the reward up through
 * each level reached. The position of the bar and the experience still to add live in fields, so a
 * run started by OnEnable picks up where they stand, and ends at once if nothing is left.
 */
#include "ui_common/heroes/BattleRewardHeroExp.h"

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int StepsPerLevel = 100;
constexpr double SecondsPerStep = 0.01;

} // namespace

VELMOR_CONTROLLER(BattleRewardHeroExp);

void BattleRewardHeroExp::Show(const UpdateHeroCell& updateInfo)
{
    heroDetail->ShowHero(updateInfo);
    // The server names the hero by id, which the realm may not know.
    if (const HeroInfo* hero = HeroInfo::Find(updateInfo.HeroId()))
        UIHelper::SetHeroName(heroName, *hero);
    else
        heroName.SetText(UIHelper::UnknownMark);
    expBonus.SetActive(updateInfo.GainExp() > 0);
    expBonus.SetText(Format(TextFormat::ExpGain, StringHelper::FormatNumber(updateInfo.GainExp())));
    if (loyal)
        ShowLoyalty(updateInfo.GainLoyal());

    progress = HeroLevelProgress::FromExp(updateInfo.BeforeExp());
    expToShow = updateInfo.GainExp();
    DrawProgress();
    // An earlier run must stop first: two at once would both draw on expToShow and move the bar
    // twice as fast.
    StopAllRoutines();
    StartRoutine(BonusExp());
}

void BattleRewardHeroExp::ShowLoyalty(int gain) const
{
    loyal->Parent().SetActive(gain != 0);
    // Only a gain needs its sign added, as a loss brings its own: 3 reads "+3" and -3 reads "-3".
    loyal->SetText(
        UIHelper::Colored(Format(gain > 0 ? "+{0}" : "{0}", gain), gain < 0 ? TextColor::Short : TextColor::Enough));
}

Routine BattleRewardHeroExp::BonusExp()
{
    // At the last level ExpUp is 0, so the run ends there and leaves the rest of the gain undrawn.
    while (expToShow > 0 && progress.ExpUp > 0) {
        // Rounded up so that a step is at least 1 even when ExpUp is below 100. With ExpUp 250 a
        // step is 3, and from an empty bar the 84th step is cut to 1 to land exactly on the
        // level's end.
        const int fullStep = (progress.ExpUp + StepsPerLevel - 1) / StepsPerLevel;
        const int step = std::min({fullStep, expToShow, progress.ExpUp - progress.Exp});
        progress.Exp += step;
        expToShow -= step;
        DrawProgress();
        co_await Seconds(SecondsPerStep);
        if (progress.Exp >= progress.ExpUp) {
            progress = HeroLevelProgress::AtLevel(progress.Level + 1);
            DrawProgress();
        }
    }
}

void BattleRewardHeroExp::DrawProgress() const
{
    heroLevel.SetText(ToString(progress.Level));
    heroExpBar.SetValue(progress.Share());
}

} // namespace velmor
