/*
 * Shows a hero's skill beside the icons of one skill group, and runs the frame over them once the
 * new skill is known. Show draws the current skill and selects the first tab; RefreshGroup then
 * fills the skill list, the tiles and the price. Change hands the price and group to the host,
 * which later calls ShowRandomSkill. The frame position is an index into the list of the shown
 * group, so list, tiles and index have to change together. While a spin runs, the tabs, the change
 * button and redraws from the model are held back.
 */
#include "features/heroes/skills/HeroChangeSkillUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/heroes/skills/AutoChangeHeroSkillUI.h"
#include "features/heroes/skills/SkillGroups.h"
#include "framework/ui/ActionEaseInverval.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

using TextData::getClientText;

constexpr float SpinSeconds = 3.0f;
constexpr float HelpWidth = 700;

// Gives -1 for a missing value, so a caller has to test or clamp it before indexing.
int IndexOf(const std::vector<int>& list, int value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

VELMOR_CONTROLLER(HeroSkillTile);
VELMOR_CONTROLLER(HeroChangeSkillUI);

void HeroSkillTile::Show(int skillId) const
{
    picture.SetSprite(UIHelper::GetSkillIcon(skillId));
}

void HeroChangeSkillUI::OnCreate()
{
    for (const GroupToggle& tab : toggles)
        tab.toggle.OnChanged().Add(Owned([this, id = tab.groupId](bool on) { OnTabChanged(id, on); }));
}

void HeroChangeSkillUI::Show(Ref<HeroModel> shown, Callback<int, int> change)
{
    hero = std::move(shown);
    onChange = std::move(change);
    // The levels gained on top of the basic one: a total of 7 over a basic 5 gives 2, which
    // ShowCurrent adds back.
    skillBonus = hero->KyNang().TotalLevel() - hero->KyNang().Level();
    ShowCurrent(hero->KyNang().Id(), hero->KyNang().Level());
    const Toggle& all = toggles.front().toggle;
    // A toggle that is already on would report no change, so the group is then refreshed directly.
    if (all.IsOn())
        OnTabChanged(AllSkillsGroup, true);
    else
        all.SetOn(true);
}

void HeroChangeSkillUI::OnTabChanged(int toggledGroup, bool on)
{
    if (on)
        RefreshGroup(toggledGroup);
}

void HeroChangeSkillUI::RefreshGroup(int shownGroup)
{
    groupId = shownGroup;
    skillGroupInfo = &ChangeSkillGroupInfo::Get(shownGroup);
    skills = SkillsOfGroup(*skillGroupInfo);

    allSkillImages.clear();
    const IntArray& layout = skillGroupInfo->Layout;
    const int perRow = std::max(1, iconsPerRow);
    for (int i = 0; i < skillRootTransforms.Count(); ++i) {
        HeroSkillTile& tile = skillRootTransforms[i];
        const auto row = static_cast<std::size_t>(i / perRow);
        // A tile needs a layout row, a column within that row's count and a skill left over. With
        // 5 icons per row and a layout of {3, 2}, tiles 0 to 2 and 5 to 6 show, and tile 5 takes
        // skills[3].
        const bool shown = row < layout.size() && i % perRow < layout[row] && allSkillImages.size() < skills.size();
        tile.SetActive(shown);
        tile.SetSelected(false);
        // The first tile of each row switches the row's parent node for all of them.
        if (i % perRow == 0)
            tile.GetNode().Parent().SetActive(row < layout.size());
        if (!shown)
            continue;
        tile.Show(skills[allSkillImages.size()]);
        allSkillImages.push_back(&tile);
    }

    const int found = IndexOf(skills, currentSkillId);
    // If the current skill is not in this group, the next spin starts from index 0, but no frame
    // is drawn.
    currentSelectedIdx = std::max(0, found);
    if (found >= 0)
        ShowFrame(found);
    RefreshPrice();
}

void HeroChangeSkillUI::ShowFrame(int index)
{
    for (std::size_t i = 0; i < allSkillImages.size(); ++i)
        allSkillImages[i]->SetSelected(static_cast<int>(i) == index);
}

void HeroChangeSkillUI::RefreshPrice()
{
    if (!skillGroupInfo)
        return;
    const int free = FreeSkillChanges(GameFlow::Instance().Client(), groupId);
    costFree.SetActive(free > 0);
    costCashHolder.SetActive(free <= 0);
    if (free < 1) {
        costCash.SetText(StringHelper::FormatNumberDecimal(skillGroupInfo->Price));
        cashChange = skillGroupInfo->Price;
    } else {
        costFreeText.SetText(getClientText(Text::FreeUsesLeft, StringHelper::FormatNumberDecimal(free)));
        // Change sends this value, so it is set together with the label: 0 while free changes
        // remain, otherwise the group's price.
        cashChange = 0;
    }
}

void HeroChangeSkillUI::ShowCurrent(int skillId, int levelBasic)
{
    // Recorded even when nothing below is redrawn, or OnUIRefresh would find a new version on
    // every pass.
    heroVersion = hero->Version();
    const int level = levelBasic + skillBonus;
    if (skillId == currentSkillId && level == currentSkillLevel)
        return;
    currentSkillId = skillId;
    currentSkillLevel = level;
    const SkillOfHeroInfo* info = skillId > 0 ? SkillOfHeroInfo::Find(skillId) : nullptr;
    skillIcon.SetSprite(info ? UIHelper::GetSkillIcon(skillId) : Sprite{});
    if (!info) {
        skillName.SetText(getClientText(Text::None));
        skillDescription.SetText("");
        return;
    }
    // A basic level of 5 with a bonus of 2 is passed as 5 and 2; with a bonus below 1 the summed
    // level is passed.
    skillName.SetText(UIHelper::SkillNameAndLevel(info->Name, skillBonus < 1 ? level : levelBasic, skillBonus));
    skillDescription.SetText(info->Description);
}

void HeroChangeSkillUI::OnUIRefresh()
{
    // During a spin the model may already hold the new skill, and drawing it would give away the
    // result before the frame stops.
    if (hero && !spinning && hero->Version() != heroVersion) {
        ShowCurrent(hero->KyNang().Id(), hero->KyNang().Level());
        RefreshPrice();
    }
}

void HeroChangeSkillUI::ShowRandomSkill(int skillId)
{
    StartRoutine(ShowRandomAnim(skillId));
}

Routine HeroChangeSkillUI::ShowRandomAnim(int skillId)
{
    spinning = true;
    buttonChange.SetEnableButton(false);
    // Switching groups now would index one group with the steps of another.
    for (const GroupToggle& tab : toggles)
        tab.toggle.SetInteractable(false);

    const int count = static_cast<int>(skills.size());
    const int target = std::max(0, IndexOf(skills, skillId));
    // Start plus steps is always two lists plus the target, so the frame ends on it after more
    // than one lap. With 10 skills, start 3 and target 7, steps is 7 + 7 + 10 = 24, and (3 + 24) %
    // 10 = 7.
    const int steps = (count - currentSelectedIdx) + target + count;
    ActionEaseInverval ease(SpinSeconds, static_cast<TweenType>(tweenType));
    int running = currentSelectedIdx;
    const int start = currentSelectedIdx;
    // An empty group skips the loop, which also avoids a modulo by zero.
    while (count > 0 && !ease.IsFinished()) {
        const float v = ease.Step(Time::Delta());
        running = (start + static_cast<int>(std::floor(static_cast<float>(steps) * v))) % count;
        ShowFrame(running);
        ShowCurrent(skills[static_cast<std::size_t>(running)], hero->KyNang().Level());
        co_await NextFrame();
    }
    // The next spin in this group sets out from where this one stopped.
    currentSelectedIdx = running;
    spinning = false;
    buttonChange.SetEnableButton(true);
    for (const GroupToggle& tab : toggles)
        tab.toggle.SetInteractable(true);
    // ShowCurrent has been recording the hero's version during the spin, so OnUIRefresh may see no
    // change afterwards; the price is therefore refreshed here.
    RefreshPrice();
}

void HeroChangeSkillUI::ShowHelp()
{
    GameUI::Instance().ShowInfo(getClientText(Text::GuideTitle), getClientText(Text::SkillChangeHelp),
                                TextAlignment::Left, HelpWidth);
}

void HeroChangeSkillUI::ShowAutoChange()
{
    if (!skillGroupInfo || spinning)
        return;
    // Hero and group are captured by value, so a later tab change does not alter what the dialog
    // is opened with.
    const auto fill = [shown = hero, group = groupId](AutoChangeHeroSkillUI& dialog) { dialog.Show(shown, group); };
    OpenDialog<AutoChangeHeroSkillUI>("UI/AutoChangeHeroSkillUI", Owned(fill));
}

} // namespace velmor
