/*
 * Fills the panel for a chosen hero, or swaps it for the empty seat. The name, portrait, stats and
 * skill are drawn only when there is a hero; the proficiency line is set by its own call, which
 * ShowHero neither makes nor undoes.
 */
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
    // Read once, so that the age effect and the four stats are worked out for the same moment.
    const std::int64_t now = PlayerSession::Current().Client().ServerNow();
    const int effAge = HeroAgeEffect(hero, now);
    // The server's figures stand alone where the tables lack the hero's own share of them.
    const bool known = hero.IsReadable();
    // Each stat pairs the function for the hero's own share with the server's total. Passing 0 as
    // the share makes HeroStats print the total without a bonus part.
    const auto show = [&](const Label& label, int (*own)(const HeroModel&, std::int64_t), int stat) {
        label.SetText(UIHelper::HeroStats(known ? own(hero, now) : 0, stat, effAge));
    };
    show(strength, HeroLevelStrength, hero.Strength());
    show(intelligence, HeroLevelIntelligence, hero.Intelligence());
    show(agility, HeroLevelAgility, hero.Agility());
    show(soldier, HeroLevelSoldiers, hero.SoldiersBase());
}

void HeroAssignDetail::ShowSkill(const HeroModel& hero) const
{
    // May be null, for a hero without a skill or with one that the tables lack. The name label
    // tells these two apart, while the description and picture are blanked so that none remain
    // from the hero shown before.
    const SkillOfHeroInfo* skill = SkillOfHeroInfo::Find(hero.KyNang().Id());
    UIHelper::SetHeroSkill(skillName, hero);
    skillInfo.SetText(skill ? skill->Description : "");
    skillIcon.SetSprite(skill ? UIHelper::GetSkillIcon(skill->id) : Sprite{});
}

} // namespace velmor
