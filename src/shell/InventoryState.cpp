/*
 * Loads the inventory screen over the overlay background and gives it a closing callback that
 * leads back to the home, bound once the screen has arrived.
 */
#include "shell/InventoryState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/equipment/inventory/InventoryUI.h"
#include "ui_common/GameUI.h"

namespace velmor {

void InventoryState::Enter()
{
    const auto show = [](InventoryUI& screen) {
        // Kept for the next opening.
        screen.ShowInventory(screen.Owned([&screen] { GameFlow::Instance().States().BackToHome(screen, false); }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<InventoryUI>("UI/InventoryUI", ui.Owned(show));
}

} // namespace velmor
