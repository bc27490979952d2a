#include "sandbox/world/SeasonalEvents.h"

#include "data/ids/ItemId.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/events/PayMilestoneEventInfo.h"
#include "data/tables/events/ShopSealEventInfo.h"
#include "data/tables/events/TetFlowerActionInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/quests/QuestLineInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/GiftBoxEvents.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/Role.h"
#include "state/models/events/EventId.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int SealLine = 35;
/// Enough for one big gift, and petals for the first two gifts of the time line.
constexpr int StartingFlowers = 27;
constexpr int StartingPetals = 45;

enum MilestoneStatus { NotReached, Claimable, Claimed };

/// Where the activity element keeps the daily and progress events.
struct DailyKey {
    enum Value { Online = 8, AnhHao = 12, Kstl = 14, Fighting = 16 };
};

/// The event's own reward at that place of its list; 0 outside it.
int RewardOf(int eventId, std::size_t index)
{
    const EventInfo* info = EventInfo::Find(eventId);
    return info && index < info->Rewards.size() ? info->Rewards[index] : 0;
}

int ClaimDaily(SeasonalEvents& events, int eventId)
{
    constexpr int AttackWins = 39, DefenceWins = 40, MoreAttackWins = 54;
    const auto recordOf = [&events](int key) -> std::vector<int>* {
        const auto found = events.DailyRecords.find(key);
        return found == events.DailyRecords.end() ? nullptr : &found->second;
    };
    if (eventId == EventId::AnhHungHoiTu) {
        std::vector<int>* record = recordOf(DailyKey::AnhHao);
        if (!record || (*record)[1] != 0 || (*record)[0] >= (*record)[2])
            return 0;
        ++(*record)[0];
        (*record)[1] = 1;
        return RewardOf(eventId, 0);
    }
    if (eventId == EventId::QuaChienDau) {
        std::vector<int>* record = recordOf(DailyKey::Fighting);
        if (!record)
            return 0;
        std::vector<int>& fight = *record;
        if (fight[1] == 0 && fight[3] >= fight[4])
            return fight[1] = 1, AttackWins;
        if (fight[2] == 0 && fight[5] >= fight[6])
            return fight[2] = 1, DefenceWins;
        if (fight[8] == 0 && fight[3] >= fight[9])
            return fight[8] = 1, MoreAttackWins;
        return 0;
    }
    if (eventId == EventId::OnlineReward) {
        std::vector<int>* record = recordOf(DailyKey::Online);
        if (!record || (*record)[3] < 1)
            return 0;
        --(*record)[3];
        return RewardOf(eventId, 0);
    }
    return 0;
}

void RaiseMilestones(SeasonalEvents& events)
{
    for (const PayMilestoneEventInfo& milestone : PayMilestoneEventInfo::All()) {
        const auto index = static_cast<std::size_t>(milestone.id - 1);
        if (events.MilestoneStatus.size() <= index)
            events.MilestoneStatus.resize(index + 1, NotReached);
        if (events.MilestoneStatus[index] == NotReached && events.TotalCash >= milestone.NeedCash)
            events.MilestoneStatus[index] = Claimable;
    }
}

FBEncode MilestonesElement(const SeasonalEvents& events)
{
    return FBEncode()
        .addInt(0, events.TotalCash)
        .addArrayInt(1, events.MilestoneStatus)
        .addLong(2, events.MilestonesStartedAt);
}

FBEncode SealQuestLine(const Role& role)
{
    FBEncode::Entries<std::vector<int>> active;
    for (const auto& [group, questId] : role.Seasonal.SealQuests) {
        // A group that is through stays, empty: the client never forgets a key.
        if (questId == 0) {
            active.emplace_back(group, std::vector<int>());
            continue;
        }
        const QuestInfo& quest = QuestInfo::Get(questId);
        active.emplace_back(group,
                            std::vector{questId, std::min(QuestProgress(role, questId), quest.Need), quest.Need});
    }
    return FBEncode().addInt(1, SealLine).addMapArrayInt(2, active);
}

FBEncode SealWeekElement(const Role& role)
{
    const SeasonalEvents& events = role.Seasonal;
    FBEncode::Entries<std::vector<int>> infoPacks;
    std::vector<FBEncode> giftPacks;
    for (const ShopSealEventInfo& pack : ShopSealEventInfo::All()) {
        infoPacks.emplace_back(pack.id, std::vector{pack.Max, pack.OriginalCash, pack.RealCash});
        giftPacks.push_back(GiftPackOf(pack.Reward, MapElement(pack.id).addInt(3, pack.id)));
    }
    return FBEncode()
        .addInt(0, EventId::EnhanceSeal)
        .addBoolean(2, events.SealWeekHidden)
        .addLong(4, events.SealWeekEndsAt)
        .addObject(6, SealQuestLine(role))
        .addMapInt(7, EntriesOf(events.SealPacksBought))
        .addArrayObject(8, giftPacks)
        .addMapArrayInt(9, infoPacks)
        .addBoolean(10, !events.FreePackTaken);
}

} // namespace

void SetUpSeasonalEvents(Role& role, int64_t now)
{
    SeasonalEvents& events = role.Seasonal;
    events.MilestonesStartedAt = now - 2 * Calendar::Day;
    events.TotalCash = 350;
    RaiseMilestones(events);
    if (!events.MilestoneStatus.empty())
        events.MilestoneStatus.front() = Claimed;

    events.SealWeekEndsAt = now + 3 * Calendar::Day;
    for (const int questId : QuestLineInfo::Get(SealLine).Begin)
        events.SealQuests[QuestInfo::Get(questId).Group] = questId;

    // A purchase milestone to claim on event 22, the first of event 19's four taken and the second to claim, and
    // event 20 taken in full while it still runs.
    const int ends = static_cast<int>(now + 4 * Calendar::Day);
    events.Records[EventId::LoanTheAH] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 250, ends, 1};
    events.Records[EventId::Event3004] = {0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 600, ends};
    events.Records[EventId::HotSummer] = {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 900, ends, 1};

    // A daily gift to claim on event 2, today's taken on event 4, attacks won enough on event 7, and a box online.
    events.DailyRecords[DailyKey::AnhHao] = {1, 0, 3, ends, 0, 2};
    events.DailyRecords[DailyKey::Kstl] = {2, 7, 1, ends, 0, 3};
    events.DailyRecords[DailyKey::Fighting] = {0, 0, 0, 5, 3, 1, 3, 0, 0, 10};
    events.DailyRecords[DailyKey::Online] = {0, 0, 0, 1, static_cast<int>(now + 15 * Calendar::Minute)};

    events.FlowerStartAt = now - Calendar::Day;
    events.FlowerEndsAt = now + 6 * Calendar::Day;
    events.FlowerPerAction = {0, 1, 4, 2, 0, 1, 120};
    role.Items[ItemId::Flower] = StartingFlowers;
    role.Items[ItemId::Petal] = StartingPetals;
    SetUpGiftBoxEvents(role, now);
}

void AddSeasonalEvents(FBEncode& activity, const Role& role)
{
    const SeasonalEvents& events = role.Seasonal;
    for (const auto& [key, record] : events.DailyRecords)
        activity.addArrayInt(key, record);
    activity.addArrayInt(34, events.FlowerPerAction)
        .addArrayInt(35, events.FlowerGiftsOpened)
        .addObject(47, MilestonesElement(events))
        .addObject(50, SealWeekElement(role));
    AddGiftBoxEvents(activity, role);
}

std::vector<int> FlowerRecord(const Role& role)
{
    const SeasonalEvents& events = role.Seasonal;
    return {0, static_cast<int>(events.FlowerEndsAt), 0, static_cast<int>(events.FlowerStartAt)};
}

const std::vector<int>* RunningEventRecord(const Role& role, int eventId)
{
    const auto found = role.Seasonal.Records.find(eventId);
    return found == role.Seasonal.Records.end() ? nullptr : &found->second;
}

int ClaimEventReward(Role& role, int eventId)
{
    if (const std::optional<int> gift = ClaimGiftBoxEvent(role, eventId))
        return *gift;
    if (const int daily = ClaimDaily(role.Seasonal, eventId))
        return daily;
    constexpr int FirstTopUpGift = 23;
    if (eventId == EventId::FirstTopUp) {
        SeasonalEvents& events = role.Seasonal;
        if (!events.FirstTopUpBought || events.FirstTopUpTaken)
            return 0;
        events.FirstTopUpTaken = true;
        return FirstTopUpGift;
    }
    const auto found = role.Seasonal.Records.find(eventId);
    if (found == role.Seasonal.Records.end())
        return 0;
    std::vector<int>& record = found->second;
    // The flags of the milestones that can be claimed, then of those taken.
    const int milestones = eventId == EventId::Event3004 ? 4 : 3;
    const int firstFlag = eventId == EventId::Event3004 ? 1 : 2;
    for (int milestone = 0; milestone < milestones; ++milestone) {
        int& canGet = record[static_cast<std::size_t>(firstFlag + milestone)];
        if (canGet == 0)
            continue;
        canGet = 0;
        record[static_cast<std::size_t>(firstFlag + milestones + milestone)] = 1;
        // Event 22 steps through its list three rewards at a time, up to its sixth step.
        constexpr int Stepped = 12, MaxStep = 6;
        const int step = eventId == EventId::LoanTheAH ? std::clamp(record[Stepped], 1, MaxStep) : 1;
        return RewardOf(eventId, static_cast<std::size_t>(3 * (step - 1) + milestone));
    }
    return 0;
}

void CountTopUp(Role& role, int cash)
{
    role.Seasonal.TotalCash += cash;
    role.Seasonal.FirstTopUpBought = true;
    RaiseMilestones(role.Seasonal);
}

} // namespace velmor::sandbox
