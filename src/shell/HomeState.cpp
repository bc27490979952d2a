/*
 * Shows the home screen and links its map and menu to the states they lead to. A tapped castle
 * unit goes to the castle state with the map's scroll, and the menu's rivals go to the fighting
 * state.
 */
#include "shell/HomeState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/home/screen/HomeMenu.h"
#include "features/home/screen/HomeUI.h"
#include "shell/CastleState.h"
#include "shell/FightingState.h"
#include "ui_common/GameUI.h"

namespace velmor {

void HomeState::Enter()
{
    GameUI::Instance().HideLoading();
    HomeUI& home = GameUI::Instance().ShowUIOnTop<HomeUI>("UI/HomeUI", true);
    HomeMap& map = home.Map();
    map.OnSelectCastleUnit = map.Owned([this](const MapCastleUnit& unit, Vector2 scroll) {
        castle.ShowSelectCastle(unit.Id(), unit.Occupied(), scroll);
    });
    home.Menu().OnShowFighting = home.Owned([this](const auto& opponents) { fighting.ShowFighting(opponents); });
    // Gives the flow both the home screen and a way to scroll its map, the counterpart of the
    // position that the castle state has it remember.
    GameFlow::Instance().States().SetHome(home, map.Owned([&map](Vector2 scroll) { map.ScrollTo(scroll); }));
}

} // namespace velmor
