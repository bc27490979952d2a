/*
 * Declares the castle operations that screens can start, each of which reports through a bool
 * callback. The paid ones either take their price from the caller or, for skipping a research,
 * derive it.
 */
#pragma once

#include "state/requests/SenderFamily.h"

namespace velmor {

/// Buildings, workers, lands, soldiers and research.
class CastleSenders : public SenderFamily {
public:
    // The caller supplies the price. With needCheck left at true it is passed on as a payment to
    // be checked; false is for callers that have settled this already.
    void NET_UpgradeBuilding(int castleId, int buildingId, int level, int cash, Callback<bool> onResponse,
                             bool needCheck = true);
    // Has no needCheck flag: the balance is tested on every call, and a failed test sends nothing.
    void NET_SkipUpgradeBuilding(int castleId, int buildingId, int costCash, Callback<bool> onResponse);
    void NET_BuyReduceCooldown(int shopId, int costCash, int researchId, int castleId, int buildingId, int itemId,
                               int itemCount, Callback<bool> onResponse);
    void NET_AssignHeroFunc(int castleId, int funcId, int heroId, Callback<bool> onResponse);
    void NET_ManageLand(int castleId, int buildingId, int land, int heroId, Callback<bool> onResponse);
    void NET_FillWorkers(int castleId, int buildingId, int workers, Callback<bool> onResponse);
    void NET_PhatChan(int castleId, int popularity, int heroId, Callback<bool> onResponse);
    void NET_TakePopSupport(int castleId, Callback<bool> onResponse);

    void NET_MoBinh(int soldierType, int count, int heroId, Callback<bool> onResponse);
    // Follows the same needCheck convention as NET_UpgradeBuilding.
    void NET_SkipMobinhTime(int soldierType, int cash, Callback<bool> onResponse, bool needCheck = true);
    void NET_LuyenBinh(int nhiethuyet, int heroId, Callback<bool> onResponse);

    void NET_Research(int type, int pos, int id, int cash, Callback<bool> onResponse, bool needCheck = true);
    /// Works out the price itself. Does nothing unless the research is running.
    void NET_SkipResearchDelay(int id, Callback<bool> onResponse, bool needCheck = true);
};

} // namespace velmor
