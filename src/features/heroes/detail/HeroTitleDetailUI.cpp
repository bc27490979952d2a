/*
 * Adds a general's title and the owner's warlord title into three bonuses and shows the ones above
 * zero. How the two combine depends on whether the general holds the top title.
 */
#include "features/heroes/detail/HeroTitleDetailUI.h"

#include "base/Format.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

VELMOR_CONTROLLER(HeroTitleDetailUI);
VELMOR_CONTROLLER(HeroOldInfoUI);

void HeroTitleDetailUI::Show(int warlordTitle, int generalTitle) const
{
    const WarlordTitleInfo& warlord = WarlordTitleInfo::Get(warlordTitle);
    const GeneralTitleInfo& title = GeneralTitleInfo::Get(generalTitle);
    int strength = title.Strength, intelligence = title.Intelligence, soldiers = title.Soldiers;
    // Has to come before the branch below, which reads the label back to append to it.
    UIHelper::SetHeroTitle(titleName, generalTitle);
    if (generalTitle == TopGeneralTitle) {
        // The top title carries the warlord's own title.
        titleName.SetText(Format("{0}- {1}", titleName.GetText(), warlord.Name));
        strength += warlord.Strength;
        intelligence += warlord.Intelligence;
        soldiers += warlord.Soldiers;
    } else {
        // The flat bonus raises only what the title already gives: strength 10 and intelligence 0
        // with a bonus of 5 become 15 and 0, so the intelligence row stays hidden.
        for (int* stat : {&strength, &intelligence, &soldiers})
            if (*stat > 0)
                *stat += warlord.Bonus;
    }
    const auto row = [](const Node& rowNode, const Label& label, int value) {
        rowNode.SetActive(value > 0);
        label.SetText(Format("+{0}", value));
    };
    row(rowStr, bonusStr, strength);
    row(rowInt, bonusInt, intelligence);
    row(rowSoldiers, bonusSoldiers, soldiers);
}

} // namespace velmor
