/*
 * Fills a dialog with one hero's portrait, name and story; the text comes from a story table, by
 * the key in the hero's own table record.
 */
#include "ui_common/heroes/HeroStoryUI.h"

#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/HeroStoryInfo.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroStoryUI);

void HeroStoryUI::ShowStory(const HeroModel& hero) const
{
    heroAvatar.SetSprite(UIHelper::GetHeroIcon(hero.Id()));
    UIHelper::SetHeroName(heroName, hero.HeroInfo());
    story.SetText(HeroStoryInfo::Get(hero.HeroInfo().Story).Story);
}

} // namespace velmor
