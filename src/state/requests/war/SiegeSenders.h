/*
 * Declares the calls of the siege, from registration through combat to rankings and replays of its
 * scripts. The registration and map fetches leave their data in the player's WarSessions and
 * report only a bool, while lists, rankings, scripts and purchases arrive through the callback.
 */
#pragma once

#include "base/Ref.h"
#include "state/requests/SenderFamily.h"

#include <vector>

namespace velmor {

class ArmyForceParams;
class FightingScript;
struct BuyLMCItemResponse;
struct CLListDuPhongResponse;
struct CLPullTopResponse;

/// The CoLoa siege.
class SiegeSenders : public SenderFamily {
public:
    // Read the result from WarSessions once the callback has run.
    void NET_COLOA_FetchRegisteredData(Callback<bool> onResponse);
    void NET_COLOA_Register(int roomId, Callback<bool> onResponse);
    void NET_COLOA_SetupForces(const ArmyForceParams& forcesData, Callback<bool> onResponse);

    /// Fills the session that WarSessions holds; init starts from an empty one.
    void NET_COLOA_GetMap(int roomId, int version, Callback<bool> onResponse, bool init);
    void NET_COLOA_SetupCombatForces(const ArmyForceParams& forcesData, Callback<bool> onResponse);
    // The one move call that costs cash; needCheck false skips the check on it.
    void NET_COLOA_XuatChien(int cellId, bool isSkip, int cash, Callback<bool> onResponse, bool needCheck = true);
    void NET_COLOA_FetchDuPhong(int cellId, Callback<const CLListDuPhongResponse&> onResponse);
    void NET_COLOA_PullTop(int roomId, int topId, int version, Callback<const CLPullTopResponse&> onResponse);
    // Takes the script before the room, while NET_COLOA_PullTop starts with the room.
    void NET_COLOA_PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse);
    void NET_COLOA_BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse,
                           bool needCheck = true);
    void NET_COLOA_UseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse);
};

} // namespace velmor
