/*
 * Gives out the rewards of seasonal events: top-up milestones, the seal week's shop, flower gifts,
 * event rewards and the seal quest line. Each path marks its claim or takes its payment in the
 * role first, then grants the goods and replies with them through GrantAndReply.
 * ClaimSeasonalEvent and ClaimSealQuest are not in the handler table. They return false when the
 * request is not theirs, so that their caller can go on with it, and true once they have served
 * it.
 */
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/events/PayMilestoneEventInfo.h"
#include "data/tables/events/ShopSealEventInfo.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "data/tables/quests/QuestInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/SeasonalEvents.h"
#include "sandbox/world/Treasury.h"
#include "state/models/events/EventId.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int FlowersPerBigGift = 25;
constexpr int FreePackId = 1;

void GrantAndReply(Call& call, const Rewards& rewards)
{
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

/// A milestone that the role's top-ups have reached.
void ClaimMilestone(Call& call)
{
    const int milestoneId = call.Int(0);
    auto& statuses = call.Role.Seasonal.MilestoneStatus;
    // Milestone ids start at 1 and the statuses at 0. An id of 0 would wrap to a huge index, which
    // the checks on the next line turn away.
    const auto index = static_cast<std::size_t>(milestoneId - 1);
    Require(milestoneId > 0 && index < statuses.size() && statuses[index] == 1, "This milestone cannot be claimed.");
    // Status 1 can be claimed and 2 is claimed, so a second request no longer passes the check
    // above.
    statuses[index] = 2;
    GrantAndReply(call, PayMilestoneEventInfo::Get(milestoneId).Reward);
}

/// One pack of the seal week's shop, or its free pack of the day.
void BuySealPack(Call& call)
{
    const int packId = call.Int(0), count = call.Int(1), cash = call.Int(2);
    SeasonalEvents& events = call.Role.Seasonal;
    Require(!events.SealWeekHidden && call.Now < events.SealWeekEndsAt, "The seal week is over.");
    const ShopSealEventInfo* pack = ShopSealEventInfo::Find(packId);
    // A negative Max takes a pack off sale, and 0 sells it without a limit. Packs go one at a
    // time, whatever the client asks for.
    Require(pack && pack->Max >= 0 && count == 1, "That pack is not on offer.");
    Require(cash == pack->RealCash, "The price has changed.");
    // The free pack is held back by its own flag instead of a count, and no payment is taken for
    // it.
    if (packId == FreePackId) {
        Require(!events.FreePackTaken, "Today's free pack has been taken.");
        events.FreePackTaken = true;
    } else {
        int& bought = events.SealPacksBought[packId];
        // With a Max of 3, the purchase passes while 0, 1 or 2 have been bought.
        Require(pack->Max < 1 || bought < pack->Max, "You have bought all of this pack.");
        Pay(call.Role, ResourceType::Cash, cash);
        ++bought;
    }
    GrantAndReply(call, pack->Reward);
}

/// The big gift of the flower festival, for its flowers.
void OpenFlowerGift(Call& call)
{
    static const Rewards gift = {{RewardKind::Resource, ResourceType::Gold, 50'000},
                                 {RewardKind::Resource, ResourceType::Cash, 20}};
    // Flowers are spent here, so this gift can be opened again for as long as 25 are left.
    PayItem(call.Role, ItemId::Flower, FlowersPerBigGift);
    GrantAndReply(call, gift);
}

/// A gift of the petal time line, once, when the petals reach it.
void OpenFlowerTimelineGift(Call& call)
{
    const int giftId = call.Int(0);
    const TFlowerTimeLineReward* gift = TFlowerTimeLineReward::Find(giftId);
    auto& opened = call.Role.Seasonal.FlowerGiftsOpened;
    Require(gift && std::ranges::find(opened, giftId) == opened.end(), "This gift cannot be opened.");
    // Petals are only compared with the threshold, not spent, so one stock of petals can open
    // several gifts. The opened list is what keeps each gift to a single claim.
    Require(call.Role.Items[ItemId::Petal] >= gift->NeedTFlower, "Too few petals.");
    opened.push_back(giftId);
    GrantAndReply(call, gift->Reward);
}

} // namespace

bool ClaimSeasonalEvent(Call& call)
{
    // The daily VIP reward is left to GetEventReward, which carries on when this returns false.
    if (call.Int(0) == EventId::VipReward)
        return false;
    // An id above 0 names the reward row to grant; anything else means that there was nothing to
    // claim.
    const int eventRewardId = ClaimEventReward(call.Role, call.Int(0), call.Now);
    Require(eventRewardId > 0, "Nothing of this event can be claimed.");
    GrantAndReply(call, EventRewardInfo::Get(eventRewardId).Reward);
    return true;
}

bool ClaimSealQuest(Call& call)
{
    constexpr int SealLine = 35;
    if (call.Int(0) != SealLine)
        return false;
    const int group = call.Int(1), questId = call.Int(2);
    int& active = call.Role.Seasonal.SealQuests[group];
    // A group without an active quest may hold 0, so the id must be above 0 or a request for quest
    // 0 would match it.
    Require(questId > 0 && active == questId, "This quest is not active.");
    Require(IsQuestDone(call.Role, questId), "This quest is not done yet.");
    const QuestInfo& quest = QuestInfo::Get(questId);
    // Moving on to the next quest before granting means the finished one no longer matches and
    // cannot be claimed twice.
    active = quest.Next;
    GrantAndReply(call, quest.Reward);
    return true;
}

HandlerTable SeasonalEventHandlers()
{
    return {{Command::PaymentMilestoneReward, ClaimMilestone},
            {Command::BuySealEventItem, BuySealPack},
            {Command::FlowerOpenGift, OpenFlowerGift},
            {Command::FlowerOpenTLGift, OpenFlowerTimelineGift}};
}

} // namespace velmor::sandbox
