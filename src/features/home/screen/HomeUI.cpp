#include "features/home/screen/HomeUI.h"

#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/GameUI.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmor {

VELMOR_CONTROLLER(HomeUI);

void HomeUI::OnUIStart()
{
    UpdateNotify();
    // The first view leaves every castle's name clear of the top bar, the event icons and the buttons, and hides
    // no more castles under the panels than a centred one, where they now stand.
    Scene::Current().UpdateLayouts();
    std::vector<Rect> panels;
    for (const Node& panel : {notices, quests, chatPreview})
        panels.push_back(panel.ScreenRect());
    map->FocusCastleClearOf(map->CapitalUnit(), Covers(), panels);
    PlaceNamesWhenMoved();
}

std::vector<Rect> HomeUI::Covers() const
{
    std::vector<Rect> covers = menu->Covers();
    covers.push_back(playerCard.ScreenRect());
    covers.push_back(resourceBars.ScreenRect());
    std::ranges::copy(offers->Covers(), std::back_inserter(covers));
    std::ranges::copy(eventIcons->Covers(), std::back_inserter(covers));
    return covers;
}

void HomeUI::PlaceNamesWhenMoved()
{
    // Only a scroll, a new shape or a changed row of icons can bring a name under a control.
    const std::array<Vector2, 4> placedFor{map->ContentOrigin(), map->GetNode().Size(), offers->GetNode().Size(),
                                           eventIcons->GetNode().Size()};
    if (std::exchange(namesPlacedFor, placedFor) == placedFor)
        return;
    map->PlaceNames(Covers());
}

/// A logout releases the screens in the frame that forgets the role: the home draws nothing without one.
static bool HasRole()
{
    return PlayerSession::HasCurrent() && PlayerSession::Current().IsRoleLoaded &&
           PlayerSession::Current().Client().KingdomInfo();
}

void HomeUI::OnUIActive()
{
    if (!HasRole())
        return;
    if (std::exchange(wasCovered, false))
        UpdateNotify();
}

void HomeUI::OnUIRefresh()
{
    if (!HasRole())
        return;
    GameUI::Instance().CheckShowExitGame();
    RefreshUI();
    PlaceNamesWhenMoved();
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
