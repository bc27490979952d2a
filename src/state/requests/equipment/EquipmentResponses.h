#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class Equipment;

struct UseItemResponse : SuccessResponse {
    /// Null for an item that gives nothing.
    Ref<GiftPack> Reward;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct DacCheResponse : SuccessResponse {
    /// A successful request may still be a failed roll.
    bool IsActionSuccess = false;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct ReviewLevelUpResponse : SuccessResponse {
    int PerEffectHero = 0;
    int PerEffectNoHero = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct FusionSealResponse : SuccessResponse {
    Ref<Equipment> NewSeal;
    int NewSealId = 0;
    int NewSealHeroId = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct EnchantSealResponse : SuccessResponse {
    /// A successful request may still be a failed enchantment.
    bool IsSuccess = false;
    int OldLevel = 0;
    int NewLevel = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
