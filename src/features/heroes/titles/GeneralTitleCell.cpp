/*
 * Draws one title cell in one of three states: locked, open with no holder, or held by a hero. The
 * title's name is set once at creation, while Show can be called again whenever the holder changes
 * and sets every state node each time.
 */
#include "features/heroes/titles/GeneralTitleCell.h"

#include "data/tables/heroes/GeneralTitleInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
VELMOR_CONTROLLER(GeneralTitleCell);

void GeneralTitleCell::OnCreate()
{
    // A cell that the layout has not given a title stays blank.
    if (GeneralTitleInfo::Contains(TitleId))
        UIHelper::SetHeroTitle(titleName, TitleId);
}

void GeneralTitleCell::Show(bool active, const HeroModel* hero) const
{
    // An open title with a null hero shows the vacant mark. A locked title is expected to come
    // with a null hero, since the hero nodes follow the pointer alone.
    objNone.SetActive(active && !hero);
    objLocked.SetActive(!active);
    heroDetailCell->GetNode().SetActive(hero != nullptr);
    heroName.SetActive(hero != nullptr);
    if (!hero)
        return;
    heroDetailCell->ShowHero(*hero);
    // HeroInfo is read only for a readable hero; otherwise the unknown mark stands in for the
    // name.
    if (hero->IsReadable())
        UIHelper::SetHeroName(heroName, hero->HeroInfo());
    else
        heroName.SetText(UIHelper::UnknownMark);
}

} // namespace velmor
