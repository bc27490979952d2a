/*
 * Draws one cell of a hero list, where a null hero turns it into the cell with the remove mark.
 * Selection and busy state are set in both cases; the portrait, name and sorted stat only for a
 * hero.
 */
#include "ui_common/heroes/HeroSelectCell.h"

#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {
namespace {

// The part is made when first shown and afterwards only switched on or off, so a cell that never
// needs it does not build it.
void ShowPart(Template<Node>& part, bool shown)
{
    if (shown && part.Count() == 0)
        part.Add();
    if (part.Count() > 0)
        part[0].SetActive(shown);
}

} // namespace

VELMOR_CONTROLLER(HeroSelectCell);

void HeroSelectCell::OnCreate()
{
    button.OnClick().Add(Owned([this] { onTap(); }));
}

void HeroSelectCell::ShowHero(const Ref<HeroModel>& hero, HeroSortCode sType, bool isBusy, bool isSelected)
{
    button.SetProperty("selected", isSelected);
    button.SetProperty("busy", isBusy);
    objInfo.SetActive(hero != nullptr);
    ShowPart(objBusy, isBusy);
    ShowPart(objRemove, hero == nullptr);
    if (!hero)
        return;
    heroDetail->ShowHero(*hero);
    UIHelper::SetHeroName(heroName, hero->HeroInfo());
    statType.SetSprite(VelmorAssets::GetFilterSprite(sType));
    UIHelper::SetHeroStat(sType, *hero, statValue);
}

} // namespace velmor
