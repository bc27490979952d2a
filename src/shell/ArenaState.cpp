/*
 * Opens the arena window and, when it closes, stops the guild sync for that screen before
 * returning to the screen below. Execute waits for the network's retry flag and then asks for the
 * changes since the session's data version.
 */
#include "shell/ArenaState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/arena/OpenArena.h"
#include "state/PlayerSession.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/Connection.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/GameUI.h"

namespace velmor {

void ArenaState::Enter()
{
    ShowArenaWindow(GameUI::Instance().Owned([](UIController& window) {
        GameFlow& flow = GameFlow::Instance();
        flow.NET_ListenGuildSync(SyncedScreen::Arena, false);
        // An arena opened through the activity hub goes back to the hub, otherwise to the home.
        if (flow.States().IsStateInStack(GameState::Activity))
            flow.States().PopGameState(window, true);
        else
            flow.States().BackToHome(window, true);
    }));
}

void ArenaState::Execute()
{
    PlayerSession& player = GameFlow::Instance().Player();
    // The exchange reads and clears the flag in one step, so one reconnection causes at most one
    // fetch. It is reached only when a network exists.
    if (!player.HasNetwork() || !std::exchange(player.Network().NetworkRetryOK, false))
        return;
    if (const Ref<ArenaSessionModel>& session = player.Wars().ArenaSession)
        GameFlow::Instance().NET_FetchArena(
            session->DataVersion(), [](bool) {}, false);
}

} // namespace velmor
