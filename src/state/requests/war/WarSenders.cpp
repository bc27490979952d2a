/*
 * Turns each war action into a request: the arguments are packed into numbered slots, a command is
 * chosen, and the reply goes to the caller's callback. Lobby requests have their command fixed by
 * RequestOf, while in-war requests take it from the caller or from a thin wrapper for one war. The
 * map fetches and the TDC match list also pass through WarSessions, which is prepared before
 * sending and updated before the callback runs. The order of the values given to Fields is part of
 * the protocol and does not always follow the order of the parameters.
 */
#include "state/requests/war/WarSenders.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/battle/ForceFields.h"
#include "state/requests/battle/ScriptCache.h"
#include "state/requests/war/WarResponses.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {

namespace {

using LmcPullScriptRequest = CommandRequest;
using FetchListRoomRequest = RequestOf<Command::LmcFetchRooms>;
using CreateRoomRequest = RequestOf<Command::LmcCreateRoom>;
using JoinRoomRequest = RequestOf<Command::LmcJoinRoom>;
using DestroyRoomRequest = RequestOf<Command::LmcDestroyRoom>;
using LmcUnlockActionRequest = RequestOf<Command::LmcUnlockAction>;
using SelectMembersRequest = RequestOf<Command::LmcSelectMembers>;
using LMCAssignTitleRequest = RequestOf<Command::LmcAssignTitle>;
using TDCFetchRequest = RequestOf<Command::TdcMatches>;
using TDCRegisterRequest = RequestOf<Command::TdcRegister>;
using GetMapRequest = CommandRequest;
using SetupLmcForceRequest = CommandRequest;
using SetupLmcForceRequest2 = CommandRequest;
using GetTileRequest = CommandRequest;
using LMCMoveRequest = CommandRequest;
using BuyLMCItemRequest = CommandRequest;
using LmcUseItemRequest = CommandRequest;
using LmcMakeMissionRequest = CommandRequest;
using LmcPullTopRequest = CommandRequest;

// Follows the troops, of which a force holds six at most.
constexpr int BattleForceRoomKey = 6;

// Shared by both wars, whose wrappers differ only in the cache member and the command. The two
// must belong to the same war, as nothing here ties one to the other.
void LMC_PullScript(PlayerSession& player, int scriptId, int roomId, ScriptCacheMember cachedData,
                    Callback<Ref<FightingScript>> onResponse, Command cmd)
{
    // PullScript gets scriptId beside the cache member, while roomId travels only inside the
    // request.
    PullScript<LmcPullScriptResponse>(player, cachedData, scriptId, LmcPullScriptRequest(cmd, Fields(scriptId, roomId)),
                                      onResponse, ReplySync::Drop);
}

} // namespace

void WarSenders::NET_FetchGuildWarRooms(int page, int pageCount, Callback<const FetchListRoomResponse&> onResponse)
{
    Requests().SendRequestWithLoading(FetchListRoomRequest(Fields(page, pageCount)), onResponse, ReplySync::Drop);
}

void WarSenders::NET_CreateGuildWarRoom(int64_t startAt, int strong, Callback<bool> onResponse)
{
    // The first argument of each add is the slot: strong goes in 0 and startAt in 1, the reverse
    // of the parameters.
    Requests().SendRequestWithLoading(CreateRoomRequest(FBEncode().addLong(1, startAt).addInt(0, strong)), onResponse);
}

void WarSenders::NET_AcceptGuildWarRequest(int roomId, int strong, Callback<bool> onResponse)
{
    // Same layout as when creating a room: strong in slot 0, with the value that identifies the
    // war in slot 1.
    Requests().SendRequestWithLoading(JoinRoomRequest(FBEncode().addInt(1, roomId).addInt(0, strong)), onResponse);
}

void WarSenders::NET_DestroyGuildWarRoom(int roomId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(DestroyRoomRequest(Fields(roomId)), onResponse);
}

void WarSenders::NET_LMCUnlockAction()
{
    // The empty callback means that no caller learns the outcome.
    Requests().SendRequestWithLoading(LmcUnlockActionRequest(Fields()), Callback<bool>(), ReplySync::Drop);
}

void WarSenders::NET_LMCSelectMembers(const std::vector<std::string>& members, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(SelectMembersRequest(Fields(members)), onResponse);
}

void WarSenders::NET_SetupGuildWarTitle(const std::string& userId, int titleId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(LMCAssignTitleRequest(FBEncode().addInt(1, titleId).addString(0, userId)),
                                      onResponse);
}

void WarSenders::NET_TDCFetchRooms(Callback<const TDCFetchResponse&> onResponse)
{
    WarSessions& wars = Player().Wars();
    // Done before sending, so that TDCMatchInfo is not null while the reply is on its way.
    wars.HoldTDCMatches();
    Requests().SendRequestWithLoading(TDCFetchRequest(Fields()),
                                      Reply::Of<TDCFetchResponse>([&wars, onResponse](const TDCFetchResponse& reply) {
                                          // The matches are stored first, so the callback can
                                          // already read them from WarSessions. A failed reply
                                          // leaves them as they were but still reaches the
                                          // callback. The lambda holds wars by reference, so the
                                          // session must outlive the request.
                                          wars.SyncTDCRoomData(reply);
                                          onResponse(reply);
                                      }),
                                      ReplySync::Drop);
}

void WarSenders::NET_TDCRegister(int roomId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(TDCRegisterRequest(Fields(roomId)), onResponse);
}

void WarSenders::NET_Get_LMCMap(int roomId, int version, Callback<bool> onResponse, bool init)
{
    WarSessions& wars = Player().Wars();
    // Must come before the request: with init it puts in place the empty map that the reply will
    // fill. It also records the room and drops the notices still waiting.
    wars.BeginGuildWarFetch(roomId, init);
    LMC_GetMap(roomId, version, Requests().Owned([&wars, onResponse](const GetMapResponse& reply) {
        // The map changes before the callback runs, so a screen that redraws there sees the new
        // state. The callback gets the success of the reply, which alone does not say that a map
        // was held to receive it.
        wars.SyncGuildWarBattle(reply);
        onResponse(reply.Success());
    }),
               Command::LmcMap);
}

void WarSenders::NET_Get_TDCMap(int roomId, int version, Callback<bool> onResponse, bool init)
{
    WarSessions& wars = Player().Wars();
    // The same steps as for the LMC map, but on the TDC room, map and notices, so the two wars can
    // be watched side by side.
    wars.BeginTDCFetch(roomId, init);
    LMC_GetMap(roomId, version, Requests().Owned([&wars, onResponse](const GetMapResponse& reply) {
        wars.SyncTDCWarBattle(reply);
        onResponse(reply.Success());
    }),
               Command::TdcMap);
}

void WarSenders::NET_LMCPullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    // The member pointer selects the LMC scripts of the client model, so a script id is looked up
    // apart from the TDC ones.
    LMC_PullScript(Player(), scriptId, roomId, &ClientModel::LMC_FightingScripts, onResponse, Command::LmcPullScript);
}

void WarSenders::NET_TDCPullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    LMC_PullScript(Player(), scriptId, roomId, &ClientModel::TDC_FightingScripts, onResponse, Command::TdcPullScript);
}

void WarSenders::LMC_GetMap(int roomId, int version, Callback<const GetMapResponse&> onResponse, Command cmd)
{
    // The version goes before the room, unlike in the parameters. Both are plain ints, so a swap
    // would compile unnoticed. Nothing is stored in WarSessions here; the two map fetches do that
    // in the callback they pass.
    Requests().SendRequestWithLoading(GetMapRequest(cmd, Fields(version, roomId)), onResponse);
}

void WarSenders::NET_SetupGuildWarForce(const ArmyForceParams& forcesData, Callback<bool> onResponse, Command cmd)
{
    Requests().SendRequestWithLoading(SetupLmcForceRequest(cmd, ForceFields(forcesData)), onResponse);
}

void WarSenders::NET_SetupGuildBattleForce(int roomId, const ArmyForceParams& forcesData, Callback<bool> onResponse,
                                           Command cmd)
{
    Requests().SendRequestWithLoading(
        SetupLmcForceRequest2(cmd, ForceFields(forcesData).addInt(BattleForceRoomKey, roomId)), onResponse);
}

void WarSenders::NET_LMC_GetTile(int roomId, int tileId, int version, Callback<const GetTileResponse&> onResponse,
                                 Command cmd)
{
    Requests().SendRequestWithLoading(GetTileRequest(cmd, Fields(version, roomId, tileId)), onResponse,
                                      ReplySync::Drop);
}

void WarSenders::NET_LMC_MoveTile(int roomId, int tileId, bool isSkip, int skipCash,
                                  Callback<const LMCMoveResponse&> onResponse, Command cmd)
{
    Requests().SendRequestWithLoading(LMCMoveRequest(cmd, Fields(roomId, tileId, isSkip, skipCash)), onResponse);
}

void WarSenders::NET_LMCBuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse,
                                Command cmd, bool needCheck)
{
    // The price is sent to the server as the third field and also handed to SendCashRequest with
    // the title. needCheck stays on the client: it is not among the fields.
    Requests().SendCashRequest(BuyLMCItemRequest(cmd, Fields(shopId, quantity, cash)),
                               {cash, Text::PurchaseTitle, needCheck}, onResponse);
}

void WarSenders::NET_LMCUseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse, Command cmd)
{
    Requests().SendRequestWithLoading(LmcUseItemRequest(cmd, Fields(itemId, options)), onResponse);
}

void WarSenders::NET_LMCMakeMission(int roomId, int missionId, int tileId, Callback<bool> onResponse, Command cmd)
{
    // The tile is sent before the mission, though the parameters name the mission first.
    Requests().SendRequestWithLoading(LmcMakeMissionRequest(cmd, Fields(roomId, tileId, missionId)), onResponse,
                                      ReplySync::Drop);
}

void WarSenders::NET_LMCPullTop(int roomId, int guildId, int version, Callback<const LmcPullTopResponse&> onResponse,
                                Command cmd)
{
    Requests().SendRequestWithLoading(LmcPullTopRequest(cmd, Fields(roomId, guildId, version)), onResponse,
                                      ReplySync::Drop);
}

} // namespace velmor
