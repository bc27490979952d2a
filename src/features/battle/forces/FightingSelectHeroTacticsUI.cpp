/*
 * Offers the tactics and stratagems of one hero and hands the chosen id to a callback. OnCreate
 * ties each icon to its position, ShowSelectTactics stores the hero and fills both lists, and a
 * tap looks its position up in the hero's list at that moment. Closing the dialog after a choice
 * is left to the callback. ShowSelectTactics must run before a tap or GetDefaultTacticsCell, as
 * both use the stored hero.
 */
#include "features/battle/forces/FightingSelectHeroTacticsUI.h"

#include "base/Format.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/text/TextData.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

// A position past the end reads as 0, the same as an empty slot, so callers test one value: in the
// list 5, 0 the positions 1 and 2 both give 0.
int Entry(const std::vector<int>& entries, int idx)
{
    return idx >= 0 && static_cast<std::size_t>(idx) < entries.size() ? entries[static_cast<std::size_t>(idx)] : 0;
}

} // namespace

VELMOR_CONTROLLER(FightingSelectHeroTacticsUI);

void FightingSelectHeroTacticsUI::OnCreate()
{
    for (int idx = 0; idx < chienphapImages.Count(); ++idx)
        Button(chienphapImages[idx]).OnClick().Add(Owned([this, idx] { SelectChienPhap(idx); }));
    for (int idx = 0; idx < muuluocImages.Count(); ++idx)
        Button(muuluocImages[idx]).OnClick().Add(Owned([this, idx] { SelectMuuLuoc(idx); }));
}

void FightingSelectHeroTacticsUI::ShowSelectTactics(Ref<HeroModel> shown, Callback<int> onSelect)
{
    hero = std::move(shown);
    onSelectTatics = std::move(onSelect);
    const int skillId = hero->KyNang().Id();
    const SkillOfHeroInfo* skill = skillId >= 1 ? SkillOfHeroInfo::Find(skillId) : nullptr;
    const int bonus = skill ? skill->BonusChienPhap : 0;
    ShowList(chienphapImages, hero->ChienPhap().Values(), bonus);
    ShowList(muuluocImages, hero->MuuLuoc().Values(), bonus);
}

void FightingSelectHeroTacticsUI::ShowList(List<Node>& icons, const std::vector<int>& entries, int bonus) const
{
    for (int idx = 0; idx < icons.Count(); ++idx) {
        const int entry = Entry(entries, idx);
        const ChienPhapInfo* info = entry >= 1 ? ChienPhapInfo::Find(entry) : nullptr;
        // With four icons and the list 6, 0 the first shows tactic 6, the second stays visible as
        // empty and the last two are hidden.
        icons[idx].SetActive(static_cast<std::size_t>(idx) < entries.size());
        icons[idx].SetProperty("empty", info == nullptr);
        Image(icons[idx].FindNode("picture")).SetSprite(info ? UIHelper::GetChienPhapIcon(entry) : Sprite());
        const Label label(icons[idx].FindNode("label"));
        label.SetActive(info != nullptr);
        if (info) {
            const std::string skillBonus =
                bonus > 0 && bonus == entry ? TextData::getClientText(Text::TacticSkillBonus) : std::string();
            label.SetText(Format("<size=25>{0}{1}</size>\n<i>{2}</i>", info->Name, skillBonus,
                                 UIHelper::Colored(info->Description, TextColor::Note)));
        }
    }
}

void FightingSelectHeroTacticsUI::SelectChienPhap(int idx) const
{
    if (const int entry = Entry(hero->ChienPhap().Values(), idx); entry > 0)
        onSelectTatics(entry);
}

void FightingSelectHeroTacticsUI::SelectMuuLuoc(int idx) const
{
    if (const int entry = Entry(hero->MuuLuoc().Values(), idx); entry > 0)
        onSelectTatics(entry);
}

// Tries the list that suits the hero first: strength 80 against intelligence 60 starts with the
// tactics, while a tie starts with the stratagems. If no icon of that list has a filled slot the
// other is tried, and a null node means that neither has one.
Node FightingSelectHeroTacticsUI::GetDefaultTacticsCell() const
{
    const auto first = [](const List<Node>& icons, const std::vector<int>& entries) -> Node {
        for (int idx = 0; idx < icons.Count(); ++idx)
            if (Entry(entries, idx) > 0)
                return icons[idx];
        return {};
    };
    const bool strong = hero->HeroInfo().Intelligence < hero->HeroInfo().Strength;
    const Node preferred =
        strong ? first(chienphapImages, hero->ChienPhap().Values()) : first(muuluocImages, hero->MuuLuoc().Values());
    if (preferred)
        return preferred;
    return strong ? first(muuluocImages, hero->MuuLuoc().Values()) : first(chienphapImages, hero->ChienPhap().Values());
}

} // namespace velmor
