#include "features/home/screen/HomeUI.h"

#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(HomeUI);

void HomeUI::OnUIStart()
{
    UpdateNotify();
    map->FocusCastle(map->CapitalUnit());
}

void HomeUI::OnUIActive()
{
    if (std::exchange(wasCovered, false))
        UpdateNotify();
}

void HomeUI::OnUIRefresh()
{
    GameUI::Instance().CheckShowExitGame();
    RefreshUI();
}

void HomeUI::UpdateNotify()
{
    for (HomePanel& panel : panels)
        panel.Redraw();
}

void HomeUI::RefreshUI()
{
    const bool isNewSecond = second.Changed(ToInt(Time::Now()));
    for (HomePanel& panel : panels) {
        panel.RefreshChanged();
        if (isNewSecond)
            panel.Tick();
    }
}

} // namespace velmor
