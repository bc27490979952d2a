#pragma once

#include "base/Ref.h"
#include "state/requests/SenderFamily.h"

#include <string>
#include <vector>

namespace velmor {

class ArmyForceParams;
class FightingScript;
class IndexModel;
struct FetchOpponentsResponse;
struct PvPResponse;
struct ScoutResponse;

/// Attacks, the defence force, opponents, scouting and past fights.
class BattleSenders : public SenderFamily {
public:
    void NET_BoPhong(const ArmyForceParams& forcesData, Callback<bool> onResponse);
    void NET_PVP(const std::string& enemyId, const ArmyForceParams& forcesData, int revengeScriptId,
                 Callback<const PvPResponse&> onResponse);
    void NET_PVECampaign(int castleId, int forceIdx, const ArmyForceParams& forcesData,
                         Callback<const PvPResponse&> onResponse);
    void NET_Scout(const std::string& enemyId, Callback<const ScoutResponse&> onResponse);
    /// A cached script is handed over at once. The script is null when the server has none.
    void NET_PullFightingScript(int scriptId, const std::string& attackerId, Callback<Ref<FightingScript>> onResponse);

    void NET_FetchOpponents(const std::string& anchor, int higherSize, int lowerSize, bool keepPivot, bool showLoading,
                            Callback<const FetchOpponentsResponse&> onResponse);
    /// A page above and below one player. These two call back on success only.
    void NET_FetchOpponentsFocus(const std::string& pivotId, Callback<const std::vector<Ref<IndexModel>>&> onResponse);
    void NET_FetchOpponentsFocusMe(Callback<const std::vector<Ref<IndexModel>>&> onResponse);
};

} // namespace velmor
