#include "ui_common/heroes/HeroDetailCell.h"

#include "base/Format.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/heroes/HeroLevelProgress.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroDetailCell);

void HeroDetailCell::ShowHero(const HeroModel& hero)
{
    const HeroLevelProgress progress{hero.Level(), hero.Exp(), hero.NextExpInfo() ? hero.ExpUp() : 0};
    Draw(hero.Id(), hero.Level(), progress.Share(), hero.RebornCount());
}

void HeroDetailCell::ShowHero(const UpdateHeroCell& hero)
{
    const auto progress = HeroLevelProgress::FromExp(hero.BeforeExp());
    Draw(hero.HeroId(), progress.Level, progress.Share(), 0);
}

void HeroDetailCell::Draw(int heroId, int level, float expShare, int rebirths)
{
    heroAvatar.SetSprite(UIHelper::GetHeroIcon(heroId));
    heroLevel.SetText(ToString(level));
    heroExpBar.SetValue(expShare);
    stars.Resize(rebirths);
}

} // namespace velmor
