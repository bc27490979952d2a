/*
 * Runs two kinds of war through one map screen. Enter picks the data source, map, room and sync
 * channel that belong to the war, and the closing callback uses the same channel to stop the sync.
 * Execute turns a restored link into a map request for that war alone.
 */
#include "shell/WarStates.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "features/war/source/LMCBattleDataSource.h"
#include "features/war/source/TDCBattleDataSource.h"
#include "state/PlayerSession.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/Connection.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/GameUI.h"

namespace velmor {

void WarMapState::Enter()
{
    GameFlow& flow = GameFlow::Instance();
    PlayerSession& player = flow.Player();
    WarSessions& wars = player.Wars();
    const bool guild = war == War::Guild;
    // Each entry builds a new source and destroys the one from the entry before.
    if (guild)
        dataSource = std::make_unique<LMCBattleDataSource>(player);
    else
        dataSource = std::make_unique<TDCBattleDataSource>(player);
    // The map, room and channel are picked here and captured by value, since the screen may arrive
    // after Enter has returned and its locals are gone.
    const Ref<GuildWarMapModel> map = guild ? wars.GuildBattleData : wars.TDCBattleData;
    const int roomId = guild ? wars.GuildBattleId : wars.TDCBattleId;
    const SyncedScreen screen = guild ? SyncedScreen::GuildWar : SyncedScreen::DovavOzuWar;
    // The screen gets a reference, so the source has to live in the member: a local one would be
    // destroyed when Enter returns.
    GuildWarBattleDataSource& source = *dataSource;
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<GuildWarBattleUI>(
        "UI/GuildWarBattleUI", ui.Owned([map, roomId, screen, &source](GuildWarBattleUI& battle) {
            battle.Show(map, source, roomId, battle.Owned([&battle, screen] {
                GameFlow& flow = GameFlow::Instance();
                flow.NET_ListenGuildSync(screen, false);
                GameStates& states = flow.States();
                // Kept: the 91 cells take longer to build than a frame, and the next war opens at once.
                if (states.IsStateInStack(GameState::Activity))
                    states.PopGameState(battle, false);
                else
                    states.BackToHome(battle, false);
            }));
        }));
}

void WarMapState::Execute()
{
    PlayerSession& player = GameFlow::Instance().Player();
    if (!player.HasNetwork() || !player.Network().NetworkRetryOK)
        return;
    // Clearing the flag first limits a reconnection to one request; if the war has no map data
    // yet, nothing is fetched and the flag is still used up.
    player.Network().NetworkRetryOK = false;
    WarSessions& wars = player.Wars();
    const auto ignore = [](bool) {};
    // Sends the version already held along with the battle id. At most one of the two requests
    // goes out, because war has a single value for the object's whole life.
    if (war == War::Guild && wars.GuildBattleData)
        player.NET_Get_LMCMap(wars.GuildBattleId, wars.GuildBattleData->DataVersion(), ignore, false);
    if (war == War::DovavOzu && wars.TDCBattleData)
        player.NET_Get_TDCMap(wars.TDCBattleId, wars.TDCBattleData->DataVersion(), ignore, false);
}

} // namespace velmor
