/*
 * Keeps the list of rivals while the fighting state is active. ShowFighting stores it and changes
 * state, Enter gives it to the screen, and Exit empties it.
 */
#include "shell/FightingState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/battle/attack/FightingUI.h"
#include "ui_common/GameUI.h"

namespace velmor {

void FightingState::ShowFighting(std::vector<Ref<IndexModel>> list)
{
    // Stored before the state changes, because Enter has no parameters and takes the list from
    // this member.
    opponents = std::move(list);
    GameFlow::Instance().States().ShowGameState(GameState::Fighting, {.CaptureHome = true});
}

void FightingState::Enter()
{
    const auto show = [this](FightingUI& screen) {
        screen.ShowFighting(opponents,
                            screen.Owned([&screen] { GameFlow::Instance().States().BackToHome(screen, false); }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<FightingUI>("UI/FightingUI", ui.Owned(show));
}

} // namespace velmor
