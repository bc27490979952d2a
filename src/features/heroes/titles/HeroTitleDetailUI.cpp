#include "features/heroes/titles/HeroTitleDetailUI.h"

#include "base/Format.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

VELMOR_CONTROLLER(HeroTitleDetailUI);

void HeroTitleDetailUI::Show(int warlordTitle, int generalTitle)
{
    const WarlordTitleInfo& warlord = WarlordTitleInfo::Get(warlordTitle);
    const GeneralTitleInfo& title = GeneralTitleInfo::Get(generalTitle);
    int strength = title.Strength, intelligence = title.Intelligence, soldiers = title.Soldiers;
    UIHelper::SetHeroTitle(titleName, generalTitle);
    if (generalTitle == TopGeneralTitle) {
        // The top title grows with the warlord's own.
        titleName.SetText(Format("{0}- {1}", titleName.GetText(), warlord.Name));
        strength += warlord.Strength;
        intelligence += warlord.Intelligence;
        soldiers += warlord.Soldiers;
    } else {
        const auto raise = [&warlord](int& value) { value += value > 0 ? warlord.Bonus : 0; };
        raise(strength);
        raise(intelligence);
        raise(soldiers);
    }
    const auto show = [](const Node& row, const Label& label, int value) {
        row.SetActive(value > 0);
        label.SetText(Format("+{0}", value));
    };
    show(rowStr, bonusStr, strength);
    show(rowInt, bonusInt, intelligence);
    show(rowSoldiers, bonusSoldiers, soldiers);
}

} // namespace velmor
