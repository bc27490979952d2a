/*
 * Defines the replies to hero requests. Those that only bring rewards add nothing to
 * RewardResponse, yet stay separate types so that callbacks cannot be mixed up.
 */
#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

struct RecruitResponse : RewardResponse {};
struct QuyAnResponse : RewardResponse {};
struct SummonResponse : RewardResponse {};
struct PatrolResponse : RewardResponse {};

struct ChangeHeroSkillResponse : SuccessResponse {
    // Stays 0 until the reply is decoded.
    int NewSkillId = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct ReviewRebornResponse : SuccessResponse {
    /// What the hero would have after the rebirth.
    int Level = 0;
    int Exp = 0;
    int Power = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
