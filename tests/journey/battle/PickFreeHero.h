#pragma once

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "features/battle/forces/FightingBasePageUI.h"
#include "support/ui/UiDriver.h"

#include <stdexcept>

namespace velmor {

/// Picks, on the open base, the first hero of the list that may stand there and stands on no other base.
inline void PickFreeHero(UiDriver& ui, int standing = 0)
{
    const FightingBasePageUI& page = ui.Find("fightingPage").Get<FightingBasePageUI>();
    const std::string standingName = standing > 0 ? HeroInfo::Get(standing).Name : "";
    for (int cell = 0; cell < 12 && !page.Hero(); ++cell) {
        const std::string path = Format("heroSelectList/HeroSelectCell[{0}]", cell);
        const std::string name = path + "/heroName";
        if (ui.Shows(path) && (!ui.Shows(name) || ui.Read(name) != standingName))
            ui.Tap(path);
        if (ui.Shows("MessageUI")) {
            ui.Tap("MessageUI/buttonConfirm");
            ui.WaitUntilGone("MessageUI");
        }
    }
    if (!page.Hero())
        throw std::logic_error("no hero may stand on this base");
}

} // namespace velmor
