/*
 * Opens the siege map and the citadel's registration, each with a closing callback that first
 * stops the guild sync for its own screen. The map also watches the retry flag and refreshes its
 * battle data after a reconnection.
 */
#include "shell/CoLoaStates.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/siege/OpenSiege.h"
#include "state/PlayerSession.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/requests/Connection.h"
#include "state/requests/guild/GuildSenders.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {

void CoLoaWarState::Enter()
{
    ShowCoLoaWarScreen([](UIController& screen) {
        GameFlow& flow = GameFlow::Instance();
        flow.NET_ListenGuildSync(SyncedScreen::CoLoaWar, false);
        GameStates& states = flow.States();
        // The map can be reached from the activity hub or from the citadel, and closing it
        // uncovers whichever is in the stack. With neither there, the way back is the home.
        if (states.IsStateInStack(GameState::Activity) || states.IsStateInStack(GameState::CoLoaCastle))
            states.PopGameState(screen, true);
        else
            states.BackToHome(screen, true);
    });
}

void CoLoaWarState::Execute()
{
    Connection& network = PlayerSession::Current().Network();
    if (!network.NetworkRetryOK)
        return;
    // Cleared before the battle data is looked at, so a reconnection without a loaded battle is
    // used up and not kept for later.
    network.NetworkRetryOK = false;
    const WarSessions& wars = PlayerSession::Current().Wars();
    if (wars.CoLoaBattleData)
        GameFlow::Instance().NET_COLOA_GetMap(
            wars.CoLoaBattleId, wars.CoLoaBattleData->DataVersion(), [](bool) {}, false);
}

void CoLoaCastleState::Enter()
{
    ShowCoLoaCastleScreen([](UIController& screen) {
        GameFlow& flow = GameFlow::Instance();
        flow.NET_ListenGuildSync(SyncedScreen::CoLoaCastle, false);
        flow.States().BackToHome(screen, true);
    });
}

} // namespace velmor
