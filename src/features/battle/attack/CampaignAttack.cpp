/*
 * Runs a campaign attack from the choice of troops to the end of the result. The castle's table
 * row gives the enemy force and its map, the setup dialog gives the player's troops, and a
 * successful reply with a script replaces the setup by the battle result. From there the close
 * button and the end of the report both run onDone and then release the result.
 */
#include "features/battle/attack/OpenCampaignAttack.h"

#include "app/GameFlow.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "features/battle/attack/BattleRewardUI.h"
#include "features/battle/attack/OpenBattleReward.h"
#include "features/battle/forces/SetupAttackUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/requests/battle/BattleResponses.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenCampaignAttack(int castleId, int troopIdx, Callback<> onDone)
{
    const CastleInfo& castle = CastleInfo::Get(castleId);
    // The index is checked by at(); a negative one becomes huge in the cast and fails that check
    // too.
    const PveForceInfo& force = PveForceInfo::Get(castle.CampForces.at(static_cast<std::size_t>(troopIdx)));
    const int mapId = force.Map;
    const std::string castleName = castle.Name;
    const auto fill = [castleId, troopIdx, mapId, castleName, onDone](SetupAttackUI& setup) {
        const auto confirm = [castleId, troopIdx, onDone, &setup](const ArmyForceParams& troops) {
            GameFlow::Instance().NET_PVECampaign(
                castleId, troopIdx, troops, setup.Owned([onDone, &setup](const PvPResponse& reply) {
                    // Without a script there is no fight to show, so the setup stays open.
                    if (!reply.Success() || !reply.Script)
                        return;
                    setup.Release();
                    GameUI& ui = GameUI::Instance();
                    const auto exit = [onDone](BattleRewardUI& result) {
                        onDone();
                        result.Release();
                    };
                    const auto report = [onDone, script = reply.Script](BattleRewardUI& result) {
                        // The result stays open beneath the report and goes when the report calls
                        // back.
                        OpenBattleReport(false, script, false, result.Owned([onDone, &result] {
                            onDone();
                            result.Release();
                        }));
                    };
                    // Owned by the GameUI, as the setup is already released here.
                    OpenBattleReward(reply.Script, ui.Owned(report), ui.Owned(exit));
                }));
        };
        setup.ShowAttack(mapId, GameFlow::Instance().Client().BattleData().TroopSize(), setup.Owned(confirm));
        setup.SetNPCMapName(castleName);
    };
    GameUI& ui = GameUI::Instance();
    OpenDialog<SetupAttackUI>("UI/SetupAttackUI", ui.Owned(fill));
}

} // namespace velmor
