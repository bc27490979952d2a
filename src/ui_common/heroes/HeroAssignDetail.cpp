#include "ui_common/heroes/HeroAssignDetail.h"

#include "base/Format.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroAssignDetail);

void HeroAssignDetail::ShowHero(const Ref<HeroModel>& hero) const
{
    objHeroDetail.SetActive(hero != nullptr);
    objHeroEmpty.SetActive(hero == nullptr);
    if (!hero)
        return;
    UIHelper::SetHeroName(heroName, *hero, false);
    heroDetail->ShowHero(*hero);
    ShowStats(*hero);
    ShowSkill(*hero);
}

void HeroAssignDetail::SetProficiency(int prof) const
{
    objProficiency.SetActive(true);
    proficiency.SetText(Format("{0}%", prof));
}

void HeroAssignDetail::ShowStats(const HeroModel& hero) const
{
    using namespace DataHelper;
    const std::int64_t now = PlayerSession::Current().Client().ServerNow();
    const int effAge = HeroAgeEffect(hero, now);
    strength.SetText(UIHelper::HeroStats(HeroLevelStrength(hero, now), hero.Strength(), effAge));
    intelligence.SetText(UIHelper::HeroStats(HeroLevelIntelligence(hero, now), hero.Intelligence(), effAge));
    agility.SetText(UIHelper::HeroStats(HeroLevelAgility(hero, now), hero.Agility(), effAge));
    soldier.SetText(UIHelper::HeroStats(HeroLevelSoldiers(hero, now), hero.SoldiersBase(), effAge));
}

void HeroAssignDetail::ShowSkill(const HeroModel& hero) const
{
    const SkillOfHeroInfo* skill = SkillOfHeroInfo::Find(hero.KyNang().Id());
    UIHelper::SetHeroSkill(skillName, hero);
    skillInfo.SetText(skill ? skill->Description : "");
    skillIcon.SetSprite(skill ? UIHelper::GetSkillIcon(skill->id) : Sprite{});
}

} // namespace velmor
