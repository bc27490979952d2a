/*
 * Gathers the ways into the siege: two fetch data from the server and then change the game state,
 * one fetches and opens the registration window as a dialog, and two show the screens themselves.
 * Replies and loaded windows arrive later, in callbacks owned by the game's UI. A failed fetch
 * leaves the player where they were.
 */
#include "features/siege/OpenSiege.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "features/siege/register/ColoaWarRegisterUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/guild/GuildSenders.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void EnterCoLoaCastle(Vector2 mapScroll)
{
    GameFlow::Instance().NET_COLOA_FetchRegisteredData(GameUI::Instance().Owned([mapScroll](bool ok) {
        if (!ok)
            return;
        GameStates& states = GameFlow::Instance().States();
        // Stored before the state changes, while the caller's map position is still at hand.
        states.RememberMapScroll(mapScroll);
        states.ShowGameState(GameState::CoLoaCastle, {.CaptureHome = true});
    }));
}

void EnterCoLoaWar()
{
    GameFlow& flow = GameFlow::Instance();
    // The room id comes from the client's battle data at the time of the call, so that data must
    // already name the room to enter.
    flow.NET_COLOA_GetMap(flow.Client().BattleData().CoLoaData().RoomId(), 0, GameUI::Instance().Owned([](bool ok) {
        if (ok)
            GameFlow::Instance().States().ShowGameState(GameState::CoLoaWar, {.CaptureHome = true});
    }),
                          true);
}

void OpenCoLoaFromActivity()
{
    GameFlow::Instance().NET_COLOA_FetchRegisteredData(GameUI::Instance().Owned([](bool ok) {
        if (!ok)
            return;
        // Opened over the current screen without a change of game state, unlike EnterCoLoaCastle,
        // though both fetch the same data first.
        OpenDialog<ColoaWarRegisterUI>(
            "UI/ColoaWarRegisterUI", GameUI::Instance().Owned([](ColoaWarRegisterUI& window) { window.Show(); }),
            [] { GameFlow::Instance().NET_ListenGuildSync(SyncedScreen::CoLoaCastle, false); });
    }));
}

void ShowCoLoaWarScreen(Callback<UIController&> onClose)
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<CoLoaWarBattleUI>(
        "UI/CoLoaWarBattleUI", ui.Owned([onClose](CoLoaWarBattleUI& screen) {
            // The session is read once the screen has loaded, not when it was asked for, so the
            // battle shown is the one current by then.
            const WarSessions& wars = PlayerSession::Current().Wars();
            // Wraps the caller's callback so that it receives this very screen. The same wrapper
            // serves the early exit, so the caller also hears of a screen that had no battle to
            // show.
            const Callback<> close = screen.Owned([&screen, onClose] { onClose(screen); });
            if (!wars.CoLoaBattleData)
                return close();
            screen.Show(wars.CoLoaBattleData, wars.CoLoaBattleId, close);
        }));
}

void ShowCoLoaCastleScreen(Callback<UIController&> onClose)
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<ColoaWarRegisterUI>(
        "UI/ColoaWarRegisterUI", ui.Owned([onClose](ColoaWarRegisterUI& window) {
            // Show takes a callback without arguments, so the window is bound in here for the
            // caller to receive.
            window.Show(window.Owned([&window, onClose] { onClose(window); }));
        }));
}

} // namespace velmor
