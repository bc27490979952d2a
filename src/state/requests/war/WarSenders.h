/*
 * Declares the senders through which the game asks the server about its wars: finding and joining
 * rooms, fetching maps and battle scripts, placing forces, moving, buying and ranking. Results
 * come back later through the callback, so a method returning says nothing about success. The
 * methods that take a Command leave the choice of war to the caller, and the others have it built
 * in.
 */
#pragma once

#include "base/Ref.h"
#include "state/requests/Command.h"
#include "state/requests/SenderFamily.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

class ArmyForceParams;
class FightingScript;
// The replies appear here only as references inside callbacks, so declaring them is enough. Code
// that reads their fields must include WarResponses.h.
struct BuyLMCItemResponse;
struct FetchListRoomResponse;
struct GetMapResponse;
struct GetTileResponse;
struct LMCMoveResponse;
struct LmcPullTopResponse;
struct TDCFetchResponse;

/// The alliance war (LMC) and the DovavOzu war (TDC). They share a map, so the in-war senders take the command of the
/// war meant.
class WarSenders : public SenderFamily {
public:
    void NET_FetchGuildWarRooms(int page, int pageCount, Callback<const FetchListRoomResponse&> onResponse);
    void NET_CreateGuildWarRoom(int64_t startAt, int strong, Callback<bool> onResponse);
    void NET_AcceptGuildWarRequest(int roomId, int strong, Callback<bool> onResponse);
    void NET_DestroyGuildWarRoom(int roomId, Callback<bool> onResponse);
    void NET_LMCUnlockAction();
    void NET_LMCSelectMembers(const std::vector<std::string>& members, Callback<bool> onResponse);
    void NET_SetupGuildWarTitle(const std::string& userId, int titleId, Callback<bool> onResponse);

    void NET_TDCFetchRooms(Callback<const TDCFetchResponse&> onResponse);
    void NET_TDCRegister(int roomId, Callback<bool> onResponse);

    /// Fill the map that WarSessions holds; init starts from an empty one.
    void NET_Get_LMCMap(int roomId, int version, Callback<bool> onResponse, bool init);
    // Pass init on the first fetch: without it no map is made, and a reply that finds none is not
    // stored.
    void NET_Get_TDCMap(int roomId, int version, Callback<bool> onResponse, bool init);

    void NET_LMCPullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse);
    void NET_TDCPullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse);

    // Hands over the raw reply without touching WarSessions. Its Data points into the message, so
    // use it inside the callback and do not keep the pointer.
    void LMC_GetMap(int roomId, int version, Callback<const GetMapResponse&> onResponse, Command cmd);
    void NET_SetupGuildWarForce(const ArmyForceParams& forcesData, Callback<bool> onResponse, Command cmd);
    void NET_SetupGuildBattleForce(int roomId, const ArmyForceParams& forcesData, Callback<bool> onResponse,
                                   Command cmd);
    void NET_LMC_GetTile(int roomId, int tileId, int version, Callback<const GetTileResponse&> onResponse, Command cmd);
    void NET_LMC_MoveTile(int roomId, int tileId, bool isSkip, int skipCash,
                          Callback<const LMCMoveResponse&> onResponse, Command cmd);
    void NET_LMCBuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse, Command cmd,
                        bool needCheck = true);
    void NET_LMCUseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse, Command cmd);
    void NET_LMCMakeMission(int roomId, int missionId, int tileId, Callback<bool> onResponse, Command cmd);
    // The members arrive already sorted by points.
    void NET_LMCPullTop(int roomId, int guildId, int version, Callback<const LmcPullTopResponse&> onResponse,
                        Command cmd);
};

} // namespace velmor
