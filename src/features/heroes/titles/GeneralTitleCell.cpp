#include "features/heroes/titles/GeneralTitleCell.h"

#include "data/tables/heroes/GeneralTitleInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {
namespace {

constexpr std::string_view UnknownMark = "?";

} // namespace

VELMOR_CONTROLLER(GeneralTitleCell);

void GeneralTitleCell::OnCreate()
{
    // A cell that the layout has not given a title stays blank.
    if (GeneralTitleInfo::Contains(TitleId))
        UIHelper::SetHeroTitle(titleName, TitleId);
}

void GeneralTitleCell::Show(bool active, const HeroModel* hero) const
{
    objNone.SetActive(active && !hero);
    objLocked.SetActive(!active);
    heroDetailCell->GetNode().SetActive(hero != nullptr);
    heroName.SetActive(hero != nullptr);
    if (!hero)
        return;
    heroDetailCell->ShowHero(*hero);
    if (hero->IsReadable())
        UIHelper::SetHeroName(heroName, hero->HeroInfo());
    else
        heroName.SetText(UnknownMark);
}

} // namespace velmor
