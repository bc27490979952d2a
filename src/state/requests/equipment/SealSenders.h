/*
 * Declares the senders for seals and for equipment bound to a hero. Calls that take a cash amount
 * also take needCheck, which defaults to true. The equipment upgrade and its confirmation are
 * separate calls, as are the level-up and its preview.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <vector>

namespace velmor {

// Forward declarations are enough for callbacks that take const references; a caller that reads a
// reply must include EquipmentResponses.h.
struct DacCheResponse;
struct EnchantSealResponse;
struct FusionSealResponse;
struct ReviewLevelUpResponse;

/// Seals, and binding a piece of equipment to a hero.
class SealSenders : public SenderFamily {
public:
    // keepEffectVal counts only when keepEffectType is also true.
    void NET_PerEquipUpgrade(int equipId, int heroId, int materialCount, int specificHeroId, bool keepHero,
                             bool keepEffectType, bool keepEffectVal, bool certainSuccess, int cash,
                             Callback<const DacCheResponse&> onResponse, bool needCheck = true);
    void NET_PerEquipConfirmResult(int equipId, int heroId, bool isRevert, Callback<bool> onResponse);
    // Shares its response type with NET_PerEquipLevelUp, so one handler can serve both.
    void NET_ReviewPerEquipLevelUp(int equipId, int heroId, Callback<const ReviewLevelUpResponse&> onResponse);
    void NET_PerEquipLevelUp(int equipId, int heroId, Callback<const ReviewLevelUpResponse&> onResponse);

    void NET_ChangeSealKingdom(int sealId, int heroId, int cash, Callback<bool> onResponse, bool needCheck = true);
    void NET_SealUpgradeLevel(int sealId, int heroId, const std::vector<int>& materials, Callback<bool> onResponse);
    void NET_EnhanceSealQuality(int sealId, int nextQuality, int heroId, Callback<bool> onResponse);
    void NET_FusionSeal(int sealId, const std::vector<int>& materials, int nextQuality, int heroId,
                        Callback<const FusionSealResponse&> onResponse);
    void NET_SealOpenExtra(int sealId, int extraId, int heroId, Callback<bool> onResponse);
    // The three locked flags are sent as separate fields, in the order given.
    void NET_SealChangeExtra(int sealId, int extraId, int heroId, int cash, bool locked1, bool locked2, bool locked3,
                             Callback<bool> onResponse, bool needCheck = true);
    void NET_SealEnchant(int sealId, int heroId, int nextLevel, int numBinhAn, int numTinhThiet,
                         Callback<const EnchantSealResponse&> onResponse);
};

} // namespace velmor
