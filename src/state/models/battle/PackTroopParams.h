#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// One troop of a force.
class PackTroopParams : public SyncArrayPrimive<int> {
public:
    enum Index {
        HERO_ID,
        CHIENPHAP_ID,
        SOLDIER_ID,
        DEPLOYED_NUMBER,
        REMAIN_NUMBER,
        BINH_PHAP_SUCCESS,
        SOLDIER_LEVEL,
        COUNT,
    };

    using SyncArrayPrimive::SyncArrayPrimive;

    int HeroId() const { return At(HERO_ID); }
    int ChienPhapId() const { return At(CHIENPHAP_ID); }
    int SoldierId() const { return At(SOLDIER_ID); }
    int DeployedNumber() const { return At(DEPLOYED_NUMBER); }
    int RemainNumber() const { return At(REMAIN_NUMBER); }
    bool IsTacticsSuccessful() const { return At(BINH_PHAP_SUCCESS) > 0; }
    int SoldierLevel() const { return At(SOLDIER_LEVEL); }

    bool IsDeployed() const { return HeroId() > 0 && SoldierId() > 0 && DeployedNumber() > 0; }
    /// Nothing set on the base at all.
    bool IsEmpty() const
    {
        for (int i = 0; i < Count(); ++i)
            if (At(i) != 0)
                return false;
        return true;
    }

    // For a troop that the player is setting up, made with a size of `COUNT`.
    void SetHeroId(int id) { Set(HERO_ID, id); }
    void SetChienPhapId(int id) { Set(CHIENPHAP_ID, id); }
    void SetSoldierId(int type) { Set(SOLDIER_ID, type); }
    void SetDeployedNumber(int number) { Set(DEPLOYED_NUMBER, number); }
};

} // namespace velmor
