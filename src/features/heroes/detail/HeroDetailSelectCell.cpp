/*
 * Fills one selector row with a hero's portrait and sort value, and reports a tap by row number.
 */
#include "features/heroes/detail/HeroDetailSelectCell.h"

#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(HeroDetailSelectCell);

void HeroDetailSelectCell::ShowCell(int row, HeroSortCode sType, const HeroModel& hero, bool selected,
                                    Callback<int> onTap)
{
    // Number and callback are replaced together, so a reused row reports its present place.
    index = row;
    onTapped = std::move(onTap);
    GetNode().SetProperty("selected", selected);
    statType.SetSprite(VelmorAssets::GetFilterSprite(sType));
    UIHelper::SetHeroStat(sType, hero, statValue);
    heroDetail->ShowHero(hero);
}

} // namespace velmor
