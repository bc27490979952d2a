/*
 * Sends attacks, the defence force, scouting and opponent searches, and fetches past fights. The
 * attacks put their target at keys 50 and 51 beside the troops that ForceFields writes, and wrap
 * the caller's callback in RememberingForce, which saves the force locally once the attack
 * succeeds. Past fights go through PullScript and its cache. The focus searches build on
 * NET_FetchOpponents but manage the overlay themselves and pass on just the list.
 */
#include "state/requests/battle/BattleSenders.h"

#include "data/VelmorSettings.h"
#include "state/PlayerSession.h"
#include "state/local/LocalAttackInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Fields.h"
#include "state/requests/IDialogs.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/battle/ForceFields.h"
#include "state/requests/battle/ScriptCache.h"

namespace velmor {

namespace {

using BoPhongRequest = RequestOf<Command::BoPhong>;
using PvPRequest = RequestOf<Command::PvP>;
using PvECampaignRequest = RequestOf<Command::PvECampaign>;
using ScoutRequest = RequestOf<Command::Scout>;
using PullFightingScriptRequest = RequestOf<Command::PullFightingScript>;
using FetchOpponentsRequest = RequestOf<Command::FetchOpponents>;

// Above the troops, which take the keys from 0.
enum AttackKey { Target = 50, TargetDetail = 51 };

// Wraps onResponse so that a successful attack first saves the force it was made with. The force
// is cloned now, since the caller may change or destroy its own before the reply arrives. The
// player is held by reference and must outlive the reply.
Reply RememberingForce(PlayerSession& player, const ArmyForceParams& force, Callback<const PvPResponse&> onResponse)
{
    return Reply::Of<PvPResponse>(
        [&player, sent = force.Clone<ArmyForceParams>(), onResponse](const PvPResponse& reply) {
            // A failed attack saves nothing, so it does not replace the force remembered from an
            // earlier one.
            if (reply.Success())
                SaveLocalAttackInfo(*sent, player.Client(), player.LocalPreferences());
            onResponse(reply);
        });
}

} // namespace

void BattleSenders::NET_BoPhong(const ArmyForceParams& forcesData, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(BoPhongRequest(ForceFields(forcesData)), onResponse);
}

void BattleSenders::NET_PVP(const std::string& enemyId, const ArmyForceParams& forcesData, int revengeScriptId,
                            Callback<const PvPResponse&> onResponse)
{
    // Key 50 holds a string id here but an integer castle id in NET_PVECampaign; each attack has
    // its own command, so the two do not clash.
    auto fields = ForceFields(forcesData, FBEncode().addString(Target, enemyId).addInt(TargetDetail, revengeScriptId));
    Requests().SendRequestWithLoading(PvPRequest(std::move(fields)),
                                      RememberingForce(Player(), forcesData, onResponse));
}

void BattleSenders::NET_PVECampaign(int castleId, int forceIdx, const ArmyForceParams& forcesData,
                                    Callback<const PvPResponse&> onResponse)
{
    auto fields = ForceFields(forcesData, FBEncode().addInt(Target, castleId).addInt(TargetDetail, forceIdx));
    Requests().SendRequestWithLoading(PvECampaignRequest(std::move(fields)),
                                      RememberingForce(Player(), forcesData, onResponse));
}

void BattleSenders::NET_Scout(const std::string& enemyId, Callback<const ScoutResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ScoutRequest(Fields(enemyId)), onResponse);
}

void BattleSenders::NET_PullFightingScript(int scriptId, const std::string& attackerId,
                                           Callback<Ref<FightingScript>> onResponse)
{
    // The request is built before PullScript runs, even if the script turns out to be cached.
    PullScript<PullFightScriptResponse>(Player(), &ClientModel::FightingScripts, scriptId,
                                        PullFightingScriptRequest(Fields(scriptId, attackerId)), onResponse,
                                        ReplySync::Apply);
}

void BattleSenders::NET_FetchOpponents(const std::string& anchor, int higherSize, int lowerSize, bool keepPivot,
                                       bool showLoading, Callback<const FetchOpponentsResponse&> onResponse)
{
    auto fields = FBEncode().addString(0, anchor).addInt(4, higherSize).addInt(5, lowerSize).addBoolean(3, keepPivot);
    Requests().Send(FetchOpponentsRequest(std::move(fields)), onResponse,
                    showLoading ? SendMode::Loading : SendMode::Plain, ReplySync::Drop);
}

void BattleSenders::NET_FetchOpponentsFocus(const std::string& pivotId,
                                            Callback<const std::vector<Ref<IndexModel>>&> onResponse)
{
    // The overlay is shown here and the search below is sent as Plain, so this method alone
    // decides when to hide it.
    Requests().ShowWaiting();
    const int page = VelmorSettings::PVPOpponentsPerPage();
    // With 10 opponents per page, this asks for 10 above and 10 below the pivot, with keepPivot
    // set.
    NET_FetchOpponents(pivotId, page, page, true, false,
                       Requests().Owned([this, onResponse](const FetchOpponentsResponse& reply) {
                           // The list is handed over from HideLoading's callback. The reply is
                           // copied into the closure because the original may be gone by then; the
                           // receiver gets a reference into that copy and must copy the list to
                           // keep it.
                           Player().Dialogs().HideLoading(Requests().Owned([reply, onResponse] {
                               if (reply.Success())
                                   onResponse(reply.Opponents);
                           }));
                       }));
}

void BattleSenders::NET_FetchOpponentsFocusMe(Callback<const std::vector<Ref<IndexModel>>&> onResponse)
{
    NET_FetchOpponentsFocus(Player().Client().IndexModel().UserId(), onResponse);
}

} // namespace velmor
