#include "ui_common/heroes/HeroSelectCell.h"

#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(HeroSelectCell);

void HeroSelectCell::ShowHero(const Ref<HeroModel>& hero, HeroSortCode sType, bool isBusy, bool isSelected) const
{
    button.SetProperty("selected", isSelected);
    objInfo.SetActive(hero != nullptr);
    objBusy.SetActive(isBusy);
    objRemove.SetActive(hero == nullptr);
    if (!hero)
        return;
    heroDetail->ShowHero(*hero);
    UIHelper::SetHeroName(heroName, hero->HeroInfo());
    statType.SetSprite(VelmorAssets::GetFilterSprite(sType));
    UIHelper::SetHeroStat(sType, *hero, statValue);
}

} // namespace velmor
