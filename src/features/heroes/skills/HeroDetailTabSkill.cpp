/*
 * Draws a hero's tactic and stratagem slots and the hero's skill, and opens the dialogs that
 * change them. SetHero skips a hero already drawn at its present version and otherwise asks the
 * redraw helper for RefreshContent, which notes the version it draws. OnSwitch catches up when the
 * tab comes on. The dialogs get a callback that redraws directly, without the version test, as
 * long as a hero is still held.
 */
#include "features/heroes/skills/HeroDetailTabSkill.h"

#include "base/Format.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "features/heroes/skills/HeroChangeSkillUI.h"
#include "features/heroes/skills/OpenHeroSkills.h"
#include "framework/ui/StringHelper.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(HeroTacticSlot);
VELMOR_CONTROLLER(HeroDetailTabSkill);

void HeroTacticSlot::Show(int cpId, bool viewOnly) const
{
    const ChienPhapInfo* info = cpId > 0 ? ChienPhapInfo::Find(cpId) : nullptr;
    // A tactic that the tables lack reads as a bare slot, but still opens for the server's id.
    picture.SetSprite(info ? UIHelper::GetChienPhapIcon(cpId) : Sprite{});
    // Goes by the id and not by the table row, so a tactic missing from the tables is not offered
    // as a free place.
    objAdd.SetActive(cpId <= 0 && !viewOnly);
    cpName.SetActive(info != nullptr);
    cpName.SetText(info ? info->Name : "");
    GetNode().SetProperty("filled", cpId > 0);
}

void HeroDetailTabSkill::OnCreate()
{
    for (int i = 0; i < chienphapImages.Count(); ++i)
        chienphapImages[i].OnClick().Add(Owned([this, i] { ShowCP(i); }));
    for (int i = 0; i < muuluocImages.Count(); ++i)
        muuluocImages[i].OnClick().Add(Owned([this, i] { ShowML(i); }));
}

void HeroDetailTabSkill::Show(Ref<HeroModel> shown, bool viewOnly)
{
    // Stored first because SetHero may draw at once, and the drawing reads it.
    isViewOnly = viewOnly;
    SetHero(std::move(shown));
}

bool HeroDetailTabSkill::IsShown() const
{
    return IsActiveInHierarchy() && IsEnabled();
}

void HeroDetailTabSkill::SetHero(Ref<HeroModel> shown)
{
    // The same hero with a newer version passes on to a redraw; null after null stops here.
    if (shown == hero && (!shown || shown->Version() == versionHero))
        return;
    hero = std::move(shown);
    if (!hero)
        return;
    redraw.Request(IsShown(), [this] { RefreshContent(); });
}

void HeroDetailTabSkill::OnSwitch(bool active)
{
    // The version is read only when there is a hero. Forget runs only if the tab came on and Shown
    // returned false; switching off leaves the helper's state as it is.
    if (!redraw.Shown(active && hero, hero && hero->Version() != versionHero, [this] { RefreshContent(); }) && active)
        redraw.Forget();
}

void HeroDetailTabSkill::Clean()
{
    hero = nullptr;
    versionHero = 0;
    isViewOnly = false;
    redraw.Forget();
}

void HeroDetailTabSkill::RefreshContent()
{
    // Noted before drawing, so that SetHero can tell this version has been dealt with.
    versionHero = hero->Version();
    const auto& tactics = hero->ChienPhap();
    const auto& stratagems = hero->MuuLuoc();
    for (int i = 0; i < chienphapImages.Count(); ++i)
        chienphapImages[i].Show(tactics.At(i), isViewOnly);
    for (int i = 0; i < muuluocImages.Count(); ++i)
        muuluocImages[i].Show(stratagems.At(i), isViewOnly);
    RefreshSkill();
}

void HeroDetailTabSkill::RefreshSkill()
{
    const int skillId = hero->KyNang().Id();
    // Without a skill no row of the skill tables is read.
    const SkillOfHeroInfo* info = skillId > 0 ? SkillOfHeroInfo::Find(skillId) : nullptr;
    // With no skill row the whole group is hidden, so the old texts left inside it do not show.
    groupSkill.SetActive(info != nullptr);
    if (!info)
        return;
    UIHelper::SetHeroSkill(skillName, *hero);
    skillEffect.SetText(UIHelper::HeroSkillEffect(*hero));
    const int level = hero->KyNang().Level();
    skillLevel.SetText(std::to_string(level));
    skillInfo.SetText(info->Description);
    skillImage.SetSprite(UIHelper::GetSkillIcon(skillId));

    // No exp left to gain means the top level: the label goes and the bar is full, without
    // dividing by zero. Otherwise 30 of 120 fills 0.25.
    const bool atTop = hero->SkillExpUp() <= 0;
    skillExp.SetActive(!atTop);
    if (!atTop)
        skillExp.SetText(Format("{0}/{1}", StringHelper::FormatNumberDecimal(hero->SkillExp()),
                                StringHelper::FormatNumberDecimal(hero->SkillExpUp())));
    skillExpBar.SetValue(atTop ? 1.0 : static_cast<double>(hero->SkillExp()) / hero->SkillExpUp());
    objIncSkillExp.SetActive(!isViewOnly);
    objChangeSkill.SetActive(!isViewOnly);
}

void HeroDetailTabSkill::ShowCP(int index)
{
    ShowSlot(1, index);
}

void HeroDetailTabSkill::ShowML(int index)
{
    ShowSlot(2, index);
}

void HeroDetailTabSkill::ShowSlot(int cpType, int index)
{
    if (!hero)
        return;
    // Kind 1 is a slot of the first list and 2 of the second. Clean may have dropped the hero
    // while the dialog was open, hence the check in the callback.
    OpenTacticsSlot(hero, static_cast<TacticsKind>(cpType), index, isViewOnly, Owned([this] {
                        if (hero)
                            RefreshContent();
                    }));
}

void HeroDetailTabSkill::UpgradeSkill()
{
    if (!hero)
        return;
    OpenHeroAddSkillExp(hero, Owned([this] {
                            if (hero)
                                RefreshContent();
                        }));
}

void HeroDetailTabSkill::ChangeSkill()
{
    if (!hero)
        return;
    // The callback reads the member when it runs, so it draws whichever hero the tab holds by
    // then.
    OpenHeroChangeSkill(hero, Owned([this] {
                            if (hero)
                                RefreshContent();
                        }));
}

} // namespace velmor
