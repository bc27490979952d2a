/*
 * Draws one hero of a bond; every call sets the picture, grey, line and name anew, so nothing
 * carries over from an earlier hero.
 */
#include "ui_common/heroes/HeroAvatarActiveStatus.h"

#include "data/tables/heroes/HeroInfo.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroAvatarActiveStatus);

void HeroAvatarActiveStatus::SetHero(const HeroInfo& hero, bool active, bool line) const
{
    avatar.SetSprite(UIHelper::GetHeroIcon(hero.id));
    avatar.SetGrey(!active);
    objLine.SetActive(line);
    heroName.SetText(UIHelper::HeroName(hero));
}

} // namespace velmor
