/*
 * Sends the siege's requests: registration, forces, the battle map, moves, rankings, scripts and
 * items. The registration and map fetches work in two steps: they first prepare the WarSessions of
 * the player, then bind one of its methods to receive the reply, so that the caller gets only a
 * bool. The other calls pass their result straight to the callback, and those that cost cash go
 * through SendCashRequest.
 */
#include "state/requests/war/SiegeSenders.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/battle/ForceFields.h"
#include "state/requests/battle/ScriptCache.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarResponses.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {

namespace {

using CLFetchRegisterDataRequest = RequestOf<Command::CoLoaRegistration>;
using CLRegisterRequest = RequestOf<Command::CoLoaRegister>;
using CLSetupForceRequest = RequestOf<Command::CoLoaSetupForce>;
using CLGetMapRequest = RequestOf<Command::CoLoaMap>;
using CLSetupForceInCombatRequest = RequestOf<Command::CoLoaSetupCombatForce>;
using CLXuatChienRequest = RequestOf<Command::CoLoaXuatChien>;
using CLListDuPhongRequest = RequestOf<Command::CoLoaListDuPhong>;
using CLPullTopRequest = RequestOf<Command::CoLoaPullTop>;
using CLPullScriptRequest = RequestOf<Command::CoLoaPullScript>;
using CLBuyItemRequest = RequestOf<Command::CoLoaBuyItem>;
using CLUseItemRequest = RequestOf<Command::CoLoaUseItem>;

} // namespace

void SiegeSenders::NET_COLOA_FetchRegisteredData(Callback<bool> onResponse)
{
    WarSessions& wars = Player().Wars();
    // Done before sending, so that the registration is already held when SyncCoLoaRegister
    // receives the reply.
    wars.HoldCoLoaRegistration();
    Requests().SendRequestWithLoading(
        CLFetchRegisterDataRequest(Fields()),
        Reply::After<CLFetchRegisterDataResponse>(std::bind_front(&WarSessions::SyncCoLoaRegister, &wars), onResponse),
        ReplySync::Drop);
}

void SiegeSenders::NET_COLOA_Register(int roomId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(CLRegisterRequest(Fields(roomId)), onResponse);
}

void SiegeSenders::NET_COLOA_SetupForces(const ArmyForceParams& forcesData, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(CLSetupForceRequest(ForceFields(forcesData)), onResponse);
}

void SiegeSenders::NET_COLOA_GetMap(int roomId, int version, Callback<bool> onResponse, bool init)
{
    WarSessions& wars = Player().Wars();
    // Must come before the request. SyncCoLoaBattle is given only the reply, whose decoded fields
    // name no room, and init is never sent; this call is how wars learns both.
    wars.BeginCoLoaFetch(roomId, init);
    Requests().SendRequestWithLoading(
        CLGetMapRequest(FBEncode().addInt(1, roomId).addInt(0, version)),
        Reply::After<CLGetMapResponse>(std::bind_front(&WarSessions::SyncCoLoaBattle, &wars), onResponse));
}

void SiegeSenders::NET_COLOA_SetupCombatForces(const ArmyForceParams& forcesData, Callback<bool> onResponse)
{
    // Same encoding as NET_COLOA_SetupForces, but a separate command for forces set up during
    // combat.
    Requests().SendRequestWithLoading(CLSetupForceInCombatRequest(ForceFields(forcesData)), onResponse);
}

void SiegeSenders::NET_COLOA_XuatChien(int cellId, bool isSkip, int cash, Callback<bool> onResponse, bool needCheck)
{
    // isSkip does not change the cost: cash is passed on whether it is true or false.
    Requests().SendCashRequest(CLXuatChienRequest(Fields(cellId, isSkip, cash)), {cash, Text::Notice, needCheck},
                               onResponse);
}

void SiegeSenders::NET_COLOA_FetchDuPhong(int cellId, Callback<const CLListDuPhongResponse&> onResponse)
{
    Requests().SendRequestWithLoading(CLListDuPhongRequest(Fields(cellId)), onResponse);
}

void SiegeSenders::NET_COLOA_PullTop(int roomId, int topId, int version, Callback<const CLPullTopResponse&> onResponse)
{
    // The reply's list is already sorted by power when the callback gets it.
    Requests().SendRequestWithLoading(CLPullTopRequest(Fields(roomId, topId, version)), onResponse, ReplySync::Drop);
}

void SiegeSenders::NET_COLOA_PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    // PullScript gets the COLOA_FightingScripts member and scriptId along with the request, so the
    // id and the request must name the same script. The callback receives the script itself, not
    // the LmcPullScriptResponse.
    PullScript<LmcPullScriptResponse>(Player(), &ClientModel::COLOA_FightingScripts, scriptId,
                                      CLPullScriptRequest(Fields(scriptId, roomId)), onResponse, ReplySync::Drop);
}

void SiegeSenders::NET_COLOA_BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse,
                                     bool needCheck)
{
    // quantity does not multiply the cost; the dispatcher is told cash as it stands.
    Requests().SendCashRequest(CLBuyItemRequest(Fields(shopId, quantity, cash)), {cash, Text::Notice, needCheck},
                               onResponse);
}

void SiegeSenders::NET_COLOA_UseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse)
{
    // The options are sent even when the list is empty.
    Requests().SendRequestWithLoading(CLUseItemRequest(Fields(itemId, options)), onResponse);
}

} // namespace velmor
