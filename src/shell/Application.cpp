/*
 * Connects each game state to the member that opens its screen, then hands control to the flow.
 * The handlers, the flow and the tutorials are members of one object, so they are built together
 * before the constructor body runs.
 */
#include "shell/Application.h"

#include "app/states/GameStates.h"
#include "ui_common/GameUI.h"

namespace velmor {

Application::Application(const FlowOptions& options) : ui(GameUI::Create()), flow(options)
{
    flow.States().Register(GameState::Home, home);
    flow.States().Register(GameState::Castle, castle);
    flow.States().Register(GameState::ListHero, listHero);
    flow.States().Register(GameState::Management, management);
    flow.States().Register(GameState::Fighting, fighting);
    flow.States().Register(GameState::Inventory, inventory);
    flow.States().Register(GameState::Guild, guild);
    flow.States().Register(GameState::Activity, activity);
    flow.States().Register(GameState::Arena, arena);
    flow.States().Register(GameState::CoLoaWar, coLoaWar);
    flow.States().Register(GameState::CoLoaCastle, coLoaCastle);
    flow.States().Register(GameState::GuildWar, guildWar);
    flow.States().Register(GameState::DovavOzuWar, dovavOzuWar);
    // Comes last, so that each handler above is already registered when the flow first looks for
    // the state to enter.
    flow.Start();
}

Application::~Application()
{
    // The screens go first, because their last hooks may still use the flow.
    ui.GetNode().Destroy();
}

} // namespace velmor
