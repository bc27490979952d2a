/*
 * Declares the calls that claim quest and event rewards and that delay, refresh or skip quest
 * lines. Each call takes the values of its request and a callback, whose type tells the caller
 * what comes back: a bare bool or a decoded reply. The calls that spend cash also take needCheck,
 * which is on unless the caller turns it off.
 */
#pragma once

#include "state/requests/SenderFamily.h"

namespace velmor {

// Naming the reply types is enough for the signatures below; a caller that reads a reply's fields
// must include its full definition.
struct BuyShopSealEventResponse;
struct DoDelayQuestResponse;
struct GetChapterQuestRewardResponse;
struct GetDQLargeRewardResponse;
struct GetQuestRewardResponse;
struct ReceiveEventRewardResponse;
struct ReceivePaymentMilestoneRewardResponse;
struct TFlowerOpenGiftResponse;
struct TFlowerOpenTLResponse;

/// Quest lines and event rewards.
class QuestSenders : public SenderFamily {
public:
    void NET_GetQuestReward(int line, int group, int id, Callback<bool> onResponse);
    // Same three keys as NET_GetQuestReward, but the callback gets the decoded reply.
    void NET_GetQuestReward2(int line, int group, int id, Callback<const GetQuestRewardResponse&> onResponse);
    void NET_NewBieQuestGetReward(int questId, Callback<bool> onResponse);
    void NET_GetDailyQuestRewardsBonus(int id, Callback<const GetDQLargeRewardResponse&> onResponse);
    void NET_GetChapterQuestReward(int line, Callback<const GetChapterQuestRewardResponse&> onResponse);

    // The group comes before the line here, the reverse of NET_GetQuestReward. All are ints, so a
    // swap still compiles.
    void NET_DoQuestDelay(int heroId, int questGroup, int questLine, Callback<const DoDelayQuestResponse&> onResponse);
    void NET_RefreshDelayQuest(int cash, int questLineId, Callback<bool> onResponse, bool needCheck = true);
    void NET_SkipDelayQuest(int cash, int questLineId, Callback<bool> onResponse, bool needCheck = true);

    void NET_GetEventReward(int eventId, Callback<const ReceiveEventRewardResponse&> onResponse);
    void NET_GetPaymentMilestoneReward(int milestoneId,
                                       Callback<const ReceivePaymentMilestoneRewardResponse&> onResponse);
    void NET_TFlowerOpenGift(Callback<const TFlowerOpenGiftResponse&> onResponse);
    void NET_TFlowerOpenTLGift(int id, Callback<const TFlowerOpenTLResponse&> onResponse);
    void NET_EventSealBuyItem(int id, int count, int cash, Callback<const BuyShopSealEventResponse&> onResponse,
                              bool needCheck = true);
};

} // namespace velmor
