/*
 * Turns either a hero model or a reward's update into the same four values and draws them in one
 * place. Both take the bar's share from HeroLevelProgress, but only the model brings rebirths; an
 * update shows no stars.
 */
#include "ui_common/heroes/HeroDetailCell.h"

#include "base/Format.h"
#include "data/tables/heroes/RebornInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/heroes/HeroLevelProgress.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(HeroDetailCell);

void HeroDetailCell::ShowHero(const HeroModel& hero)
{
    // Filled by position as Level, Exp and ExpUp. With no next level ExpUp is passed as 0, which
    // Share() reads as a full bar.
    const HeroLevelProgress progress{hero.Level(), hero.Exp(), hero.NextExpInfo() ? hero.ExpUp() : 0};
    Draw(hero.Id(), hero.HasKnownLevel() ? ToString(hero.Level()) : std::string(UIHelper::UnknownMark),
         progress.Share(), hero.RebornCount());
}

void HeroDetailCell::ShowHero(const UpdateHeroCell& hero)
{
    const auto progress = HeroLevelProgress::FromExp(hero.BeforeExp());
    Draw(hero.HeroId(), ToString(progress.Level), progress.Share(), 0);
}

void HeroDetailCell::Draw(int heroId, std::string_view level, float expShare, int rebirths)
{
    heroAvatar.SetSprite(UIHelper::GetHeroIcon(heroId));
    heroLevel.SetText(level);
    heroExpBar.SetValue(expShare);
    // A star per rebirth the tables know of: a count from the server makes no more pictures than that.
    stars.Resize(std::clamp(rebirths, 0, RebornInfo::Count()));
}

} // namespace velmor
