/*
 * Defines the replies to quest and event requests, each a distinct type so that its callback
 * cannot be confused with another's.
 */
#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

struct GetQuestRewardResponse : SuccessResponse {
    Ref<GiftPack> Gift;

private:
    void DecodeFields(const MsgDecode& de) override;
};

// Inherits the gift and its decoding, so a change to GetQuestRewardResponse reaches this type too.
struct GetDQLargeRewardResponse : GetQuestRewardResponse {};
struct GetChapterQuestRewardResponse : GetQuestRewardResponse {};
struct DoDelayQuestResponse : RewardResponse {};
struct ReceiveEventRewardResponse : RewardResponse {};
struct ReceivePaymentMilestoneRewardResponse : RewardResponse {};
struct TFlowerOpenGiftResponse : RewardResponse {};
struct TFlowerOpenTLResponse : RewardResponse {};
struct BuyShopSealEventResponse : RewardResponse {};

} // namespace velmor
