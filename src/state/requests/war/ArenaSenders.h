#pragma once

#include "state/requests/SenderFamily.h"

#include <string>

namespace velmor {

class ArmyForceParams;
struct ArenaBuyItemResponse;
struct ArenaLoadCBScriptResponse;

/// The knockout arena.
class ArenaSenders : public SenderFamily {
public:
    /// Fills the session that WarSessions holds; with init, a session of another id replaces it.
    void NET_FetchArena(int version, Callback<bool> onResponse, bool init);
    void NET_ArenaSetupForce(const ArmyForceParams& forcesData, Callback<bool> onResponse);
    void NET_ArenaRegister(Callback<bool> onResponse);
    void NET_ArenaVote(const std::string& warriorId, int roundId, int duelId, int arenaCoin, Callback<bool> onResponse);
    void NET_ArenaActiveMorale(const std::string& warriorId, int roundId, int duelId, Callback<bool> onResponse);
    void NET_ArenaLoadDuelScript(int duelId, int battleId, Callback<const ArenaLoadCBScriptResponse&> onResponse);
    void NET_ArenaBuyItem(int id, int count, int cash, Callback<const ArenaBuyItemResponse&> onResponse,
                          bool needCheck = true);
};

} // namespace velmor
