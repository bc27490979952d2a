/*
 * Sends the requests for quests, delayed quests and event rewards. Claims and free actions go out
 * through SendRequestWithLoading, and paid ones through SendCashRequest with a price, a title and
 * needCheck. Replies are not stored here; they go to the callback as a bool or as a response
 * object with the reward. The newbie quest call builds on the ordinary reward call.
 */
#include "state/requests/quests/QuestSenders.h"

#include "data/tables/quests/QuestInfo.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/quests/QuestResponses.h"

namespace velmor {

namespace {

using GetQuestRewardRequest = RequestOf<Command::QuestReward>;
using GetDailyQuestLargeReward = RequestOf<Command::DailyQuestBonus>;
using GetChapterQuestRewardRequest = RequestOf<Command::ChapterQuestReward>;
using DoDelayQuestRequest = RequestOf<Command::DoDelayQuest>;
using RefreshDelayQuestRequest = RequestOf<Command::RefreshDelayQuest>;
using SkipDelayQuestRequest = RequestOf<Command::SkipDelayQuest>;
using ReceiveEventRewardRequest = RequestOf<Command::EventReward>;
using ReceivePaymentMilestoneRewardRequest = RequestOf<Command::PaymentMilestoneReward>;
using TFlowerOpenGiftRequest = RequestOf<Command::FlowerOpenGift>;
using TFlowerOpenTLGiftRequest = RequestOf<Command::FlowerOpenTLGift>;
using BuyShopSealEventRequest = RequestOf<Command::BuySealEventItem>;

} // namespace

// For callers that need only success or failure; NET_GetQuestReward2 sends the same request and
// hands over the gift as well.
void QuestSenders::NET_GetQuestReward(int line, int group, int id, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(GetQuestRewardRequest(Fields(line, group, id)), onResponse);
}

// A change to the fields here must be made in NET_GetQuestReward too, since both build the same
// command.
void QuestSenders::NET_GetQuestReward2(int line, int group, int id, Callback<const GetQuestRewardResponse&> onResponse)
{
    Requests().SendRequestWithLoading(GetQuestRewardRequest(Fields(line, group, id)), onResponse);
}

// The caller knows only the quest's id, so line and group are looked up in the quest table before
// the normal reward request is sent.
void QuestSenders::NET_NewBieQuestGetReward(int questId, Callback<bool> onResponse)
{
    const QuestInfo& quest = QuestInfo::Get(questId);
    NET_GetQuestReward(quest.Line, quest.Group, questId, onResponse);
}

void QuestSenders::NET_GetDailyQuestRewardsBonus(int id, Callback<const GetDQLargeRewardResponse&> onResponse)
{
    Requests().SendRequestWithLoading(GetDailyQuestLargeReward(Fields(id)), onResponse);
}

// Identified by the line alone, without the group and id that a single quest needs.
void QuestSenders::NET_GetChapterQuestReward(int line, Callback<const GetChapterQuestRewardResponse&> onResponse)
{
    Requests().SendRequestWithLoading(GetChapterQuestRewardRequest(Fields(line)), onResponse);
}

void QuestSenders::NET_DoQuestDelay(int heroId, int questGroup, int questLine,
                                    Callback<const DoDelayQuestResponse&> onResponse)
{
    // The group is sent before the line, the opposite of the reward requests, which send the line
    // first. Both are ints, so a swap would compile.
    Requests().SendRequestWithLoading(DoDelayQuestRequest(Fields(heroId, questGroup, questLine)), onResponse);
}

void QuestSenders::NET_RefreshDelayQuest(int cash, int questLineId, Callback<bool> onResponse, bool needCheck)
{
    // cash is the first field and also the price given to the check; keep both the same.
    Requests().SendCashRequest(RefreshDelayQuestRequest(Fields(cash, questLineId)),
                               {cash, Text::RefreshQuestsTitle, needCheck}, onResponse);
}

// Takes the same arguments as NET_RefreshDelayQuest and differs in the command and the title
// shown.
void QuestSenders::NET_SkipDelayQuest(int cash, int questLineId, Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(SkipDelayQuestRequest(Fields(cash, questLineId)), {cash, Text::SpeedUp, needCheck},
                               onResponse);
}

void QuestSenders::NET_GetEventReward(int eventId, Callback<const ReceiveEventRewardResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ReceiveEventRewardRequest(Fields(eventId)), onResponse);
}

void QuestSenders::NET_GetPaymentMilestoneReward(int milestoneId,
                                                 Callback<const ReceivePaymentMilestoneRewardResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ReceivePaymentMilestoneRewardRequest(Fields(milestoneId)), onResponse);
}

// Sends no fields: the command alone says what to open.
void QuestSenders::NET_TFlowerOpenGift(Callback<const TFlowerOpenGiftResponse&> onResponse)
{
    Requests().SendRequestWithLoading(TFlowerOpenGiftRequest(Fields()), onResponse);
}

void QuestSenders::NET_TFlowerOpenTLGift(int id, Callback<const TFlowerOpenTLResponse&> onResponse)
{
    Requests().SendRequestWithLoading(TFlowerOpenTLGiftRequest(Fields(id)), onResponse);
}

// cash is sent and checked as given; it is not multiplied by count, so with a count above 1 the
// caller must pass the amount for the whole purchase.
void QuestSenders::NET_EventSealBuyItem(int id, int count, int cash,
                                        Callback<const BuyShopSealEventResponse&> onResponse, bool needCheck)
{
    // The only cash request in this class that names a send mode; the others rely on the default.
    Requests().SendCashRequest(BuyShopSealEventRequest(Fields(id, count, cash)), {cash, Text::PurchaseTitle, needCheck},
                               onResponse, SendMode::Plain);
}

} // namespace velmor
