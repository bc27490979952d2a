/*
 * Shows what one general's title adds under a given warlord title. The combined strength,
 * intelligence and soldiers come from one shared rule, and each goes to its own row, which is
 * hidden when it has nothing to add.
 */
#include "features/heroes/titles/HeroTitleDetailUI.h"

#include "base/Format.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "state/rules/heroes/HeroBonuses.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

VELMOR_CONTROLLER(HeroTitleDetailUI);

void HeroTitleDetailUI::Show(int warlordTitle, int generalTitle)
{
    const WarlordTitleInfo& warlord = WarlordTitleInfo::Get(warlordTitle);
    const GeneralTitleInfo& title = GeneralTitleInfo::Get(generalTitle);
    const auto [strength, intelligence, soldiers] = DataHelper::GeneralTitleBonus(warlord, title);
    // Must come before the top title's suffix, which reads this text back from the label and
    // appends the warlord title's name to it.
    UIHelper::SetHeroTitle(titleName, generalTitle);
    // The top title grows with the warlord's own.
    if (generalTitle == TopGeneralTitle)
        titleName.SetText(Format("{0}- {1}", titleName.GetText(), warlord.Name));
    // Zero and negative values hide the row. Bonuses of 12, 0 and 300 leave the strength row with
    // +12 and the soldiers row with +300, and no intelligence row.
    const auto show = [](const Node& row, const Label& label, int value) {
        row.SetActive(value > 0);
        label.SetText(Format("+{0}", value));
    };
    show(rowStr, bonusStr, strength);
    show(rowInt, bonusInt, intelligence);
    show(rowSoldiers, bonusSoldiers, soldiers);
}

} // namespace velmor
