/*
 * Requests the map of the chosen war and enters the matching game state from the answer, so that
 * the state never starts on a failed fetch.
 */
#include "features/war/OpenWar.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "ui_common/GameUI.h"

namespace velmor {

void EnterWar(WarKind kind, WarEntry entry)
{
    GameFlow& flow = GameFlow::Instance();
    const BattleModel& battle = flow.Client().BattleData();
    const GameState state = kind == WarKind::Guild ? GameState::GuildWar : GameState::DovavOzuWar;
    // One handler serves both requests. It copies the state and the entry kind, because the answer
    // may come after this function has returned.
    auto enter = GameUI::Instance().Owned([state, entry](bool success) {
        if (!success)
            return;
        GameStates& states = GameFlow::Instance().States();
        if (entry == WarEntry::FromHome)
            states.ShowGameState(state, {.CaptureHome = true});
        else
            states.PushGameState(state);
    });
    if (kind == WarKind::Guild)
        flow.NET_Get_LMCMap(battle.LMC_RoomId(), 0, enter, true);
    else
        flow.NET_Get_TDCMap(battle.TDCData().RoomId(), 0, enter, true);
}

} // namespace velmor
