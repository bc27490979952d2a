/*
 * Keeps a role's seasonal events, many of them as arrays of ints, fills them with samples, writes
 * them into the activity element and pays out claims. AddSeasonalEvents copies DailyRecords out
 * under their own keys, so a changed place shows in the next element. ClaimEventReward tries the
 * gift boxes, the daily events, the keyed events, the first top-up and last the milestone records;
 * the claims here mark their record before they return a reward id, and 0 means that nothing was
 * given. Top-ups come in through CountTopUp, which raises the payment milestones.
 */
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

// RaiseMilestones moves a status from NotReached to Claimable; the numbers go into the milestones
// element as they are.
enum MilestoneStatus { NotReached, Claimable, Claimed };

/// Where the activity element keeps the daily and progress events.
struct DailyKey {
    // The values are the keys of DailyRecords and, unchanged, the fields that AddSeasonalEvents
    // writes.
    enum Value {
        Online = 8,
        Login = 9,
        AnhHao = 12,
        Newbie = 13,
        Kstl = 14,
        DailySpend = 15,
        Fighting = 16,
        WeeklyCheckIn = 17,
        MonthlyChest = 19,
        DailyPurchase = 23,
        GoldenArms = 24,
        DailyGem = 26,
    };
};

/// Where a milestone record keeps its first can-claim flag, and how many milestones it has; the taken flags follow.
struct MilestoneFlags {
    // With {2, 3}, places 2 to 4 say what can be claimed and places 5 to 7 what was taken.
    int firstFlag;
    int count;
};

// In each layout here the hide flag of HideFlagOf sits two places after the last taken flag: {1,
// 4} ends at place 8 and hides at 10. The two functions must change together.
MilestoneFlags FlagsOf(int eventId)
{
    switch (eventId) {
    case EventId::Event3004:
        return {1, 4};
    case EventId::Event0209:
        return {1, 3};
    case EventId::TaiNgo:
        return {3, 3};
    case EventId::QuaNapNgay:
        return {1, 2};
    default:
        return {2, 3};
    }
}

/// Where the record's hide flag sits; -1 for one without.
int HideFlagOf(int eventId)
{
    switch (eventId) {
    case EventId::Event3004:
    case EventId::TaiNgo:
        return 10;
    case EventId::Event0209:
        return 8;
    case EventId::QuaNapNgay:
        return 6;
    default:
        return 9;
    }
}

/// The event's own reward at that place of its list; 0 outside it.
int RewardOf(int eventId, std::size_t index)
{
    const EventInfo* info = EventInfo::Find(eventId);
    // An unknown event or a place past the list gives 0, which callers pass on as no reward.
    return info && index < info->Rewards.size() ? info->Rewards[index] : 0;
}

/// What milestone `milestone` (from 0) of a milestone event gives, as its tab shows it.
int MilestoneReward(int eventId, const std::vector<int>& record, int milestone)
{
    // The summer tabs show two fixed gifts and one that follows the step; the festival ones the other way round.
    constexpr int Sequence = 12, MaxStep = 6;
    constexpr int FixedSummer[] = {83, 84}, FixedFestival[] = {84, 85};
    // The step matters to LoanTheAH and to the summer and festival cases. In the sample records of
    // Event3004 and TaiNgo place 12 holds an end time instead, so the default case must not use
    // it.
    const int step = static_cast<std::size_t>(Sequence) < record.size() ? record[Sequence] : 0;
    // Raised to 0 before the cast, as a negative index would become a huge unsigned one.
    const auto at = [](int index) { return static_cast<std::size_t>(std::max(index, 0)); };
    switch (eventId) {
    case EventId::LoanTheAH:
        // Three rewards per step: step 2 with milestone 1 reads place 3 * 1 + 1 = 4, and step 6
        // ends at place 17.
        return RewardOf(eventId, at(3 * (std::clamp(step, 1, MaxStep) - 1) + milestone));
    case EventId::HotSummer:
    case EventId::HotSummer2:
        // For step 1 the third milestone reads place 3 of the list; the first two pay 83 and 84 at
        // any step.
        return milestone < 2 ? FixedSummer[milestone] : RewardOf(eventId, at(step + 2));
    case EventId::TrungThu:
    case EventId::TrungThu2:
        // Here the first milestone follows the step, so step 3 reads place 3, and the other two
        // pay 84 and 85.
        return milestone == 0 ? RewardOf(eventId, at(step)) : FixedFestival[milestone - 1];
    default:
        return RewardOf(eventId, at(milestone));
    }
}

/// Takes the first milestone that can be claimed; 0 when none can, or the event is hidden.
int ClaimMilestone(int eventId, std::vector<int>& record)
{
    const auto [firstFlag, count] = FlagsOf(eventId);
    // Grown first, so that the flags read and written below exist even in a short record. The hide
    // flag lies past this minimum size, which is why it has its own bounds check.
    record.resize(std::max<std::size_t>(record.size(), static_cast<std::size_t>(firstFlag + 2 * count)), 0);
    const auto hide = static_cast<std::size_t>(HideFlagOf(eventId));
    if (hide < record.size() && record[hide] > 0)
        return 0;
    // One milestone is paid per call. TrungThu2's sample has place 3 set, so milestone 1 is
    // claimed: place 3 becomes 0, place 6 becomes 1 and the reward is 84.
    for (int milestone = 0; milestone < count; ++milestone) {
        int& canGet = record[static_cast<std::size_t>(firstFlag + milestone)];
        if (canGet <= 0)
            continue;
        canGet = 0;
        record[static_cast<std::size_t>(firstFlag + count + milestone)] = 1;
        return MilestoneReward(eventId, record, milestone);
    }
    return 0;
}

/// The events kept under a key of the activity element, claimed by their own rules.
int ClaimKeyed(SeasonalEvents& events, int eventId, int64_t now)
{
    constexpr int SpendTiers[] = {50, 150, 400, 1000, 2500};
    // Null for a missing key, without creating a record. A short record is filled up with zeros,
    // so the fixed places read below exist.
    const auto recordOf = [&events](int key, std::size_t size) -> std::vector<int>* {
        const auto found = events.DailyRecords.find(key);
        if (found == events.DailyRecords.end())
            return nullptr;
        found->second.resize(std::max(found->second.size(), size), 0);
        return &found->second;
    };
    switch (eventId) {
    case EventId::HoTroTanThu: {
        std::vector<int>* record = recordOf(DailyKey::Newbie, 3);
        // Place 0 counts the gifts taken, place 1 is their limit and place 2 the time from which
        // the next can be claimed. The sample {2, 7, a minute ago} pays the reward at place 2,
        // then waits a day.
        if (!record || (*record)[0] >= (*record)[1] || now < (*record)[2])
            return 0;
        const int reward = RewardOf(eventId, static_cast<std::size_t>((*record)[0]));
        ++(*record)[0];
        (*record)[2] = static_cast<int>(now + Calendar::Day);
        return reward;
    }
    case EventId::TieuNgoc: {
        std::vector<int>* record = recordOf(DailyKey::DailySpend, 7);
        // Place 1 counts the tiers taken out of place 2, and place 5 must reach place 6. From {3,
        // 1, 5, ends, 0, 200, 150} a claim pays reward 1 and raises the need to 400, so a second
        // claim finds 200 too little.
        if (!record || (*record)[1] >= (*record)[2] || (*record)[5] < (*record)[6])
            return 0;
        std::vector<int>& spend = *record;
        const int reward = RewardOf(eventId, static_cast<std::size_t>(spend[1]));
        ++spend[1];
        spend[6] = spend[1] < static_cast<int>(std::size(SpendTiers)) ? SpendTiers[spend[1]] : spend[6];
        return reward;
    }
    case EventId::LoginReward: {
        std::vector<int>* record = recordOf(DailyKey::Login, 6);
        if (!record || (*record)[2] > 0 || (*record)[5] < 1)
            return 0;
        (*record)[2] = 1;
        // The day counts from 1: day 3 pays reward 2, and from day 7 on it stays at reward 6.
        return RewardOf(eventId, static_cast<std::size_t>(std::min((*record)[5], 7) - 1));
    }
    case EventId::WeeklyCheckIn: {
        std::vector<int>* record = recordOf(DailyKey::WeeklyCheckIn, 4);
        if (!record || (*record)[2] > 0)
            return 0;
        (*record)[2] = 1;
        // A day outside 1 to 7 is pulled to the nearer end, so the index stays between 0 and 6.
        return RewardOf(eventId, static_cast<std::size_t>(std::clamp((*record)[1], 1, 7) - 1));
    }
    case EventId::QuaNapThang: {
        std::vector<int>* record = recordOf(DailyKey::MonthlyChest, 7);
        // Place 1 opens the chest, and the claim moves that mark to place 2; a set place 4 blocks
        // it.
        if (!record || (*record)[1] <= 0 || (*record)[4] > 0)
            return 0;
        (*record)[1] = 0;
        (*record)[2] = 1;
        return RewardOf(eventId, 0);
    }
    case EventId::QuaNapNgay: {
        std::vector<int>* record = recordOf(DailyKey::DailyPurchase, 8);
        return record ? ClaimMilestone(eventId, *record) : 0;
    }
    case EventId::GoldenClothes: {
        std::vector<int>* record = recordOf(DailyKey::GoldenArms, 12);
        // GoldenClothes has no case in FlagsOf, so the default layout {2, 3} applies: place 3 of
        // the sample pays milestone 1.
        return record ? ClaimMilestone(eventId, *record) : 0;
    }
    case EventId::BaoNgocHangNgay: {
        std::vector<int>* record = recordOf(DailyKey::DailyGem, 8);
        if (!record || (*record)[1] > 0)
            return 0;
        std::vector<int>& gems = *record;
        // The free pack goes first.
        if (gems[3] > gems[4])
            return ++gems[4], RewardOf(eventId, 0);
        // Place 6 catches up with place 5: from 3 and 1, two more claims pay before the result is
        // 0.
        if (gems[5] > gems[6])
            return ++gems[6], RewardOf(eventId, 0);
        return 0;
    }
    default:
        return 0;
    }
}

int ClaimDaily(SeasonalEvents& events, int eventId)
{
    constexpr int AttackWins = 39, DefenceWins = 40, MoreAttackWins = 54;
    // Does not lengthen a record as ClaimKeyed does, so each record must come with the places read
    // here: at least 3 for AnhHao, 10 for Fighting and 4 for Online.
    const auto recordOf = [&events](int key) -> std::vector<int>* {
        const auto found = events.DailyRecords.find(key);
        return found == events.DailyRecords.end() ? nullptr : &found->second;
    };
    if (eventId == EventId::AnhHungHoiTu) {
        std::vector<int>* record = recordOf(DailyKey::AnhHao);
        // A set place 1 blocks a second claim, and place 0 counts up to the limit in place 2: the
        // sample {1, 0, 3, ...} pays once and place 0 goes to 2.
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
        // The sample has 5 attack wins where 3 are needed, so the first claim gives 39. The next
        // finds 1 of 3 defences and 5 of 10 attacks, and gives 0. Each flag is set in the same
        // statement that returns the id.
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
        // Ids count from 1, so milestone 1 has place 0; the status list grows to fit the highest
        // id.
        const auto index = static_cast<std::size_t>(milestone.id - 1);
        if (events.MilestoneStatus.size() <= index)
            events.MilestoneStatus.resize(index + 1, NotReached);
        // Claimed milestones are passed over, so calling this again after each top-up reopens none
        // of them.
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
        // Progress is capped at the need, so 8 out of 5 goes out as {questId, 5, 5}.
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

/// Each tab class with something to show: supplies and a daily spend to claim, a login streak taken, a check-in
/// waiting, the month's chest to open, one of each purchase event half taken, and one festival hidden.
void SetUpClaimableEvents(SeasonalEvents& events, int64_t now)
{
    const int ends = static_cast<int>(now + 5 * Calendar::Day);
    events.DailyRecords[DailyKey::Newbie] = {2, 7, static_cast<int>(now - Calendar::Minute)};
    events.DailyRecords[DailyKey::DailySpend] = {3, 1, 5, ends, 0, 200, 150};
    events.DailyRecords[DailyKey::Login] = {5, 1, 1, 0, 1, 3};
    events.DailyRecords[DailyKey::WeeklyCheckIn] = {2, 3, 0, 0};
    events.DailyRecords[DailyKey::MonthlyChest] = {0, 1, 0, 0, 0, ends, 12};
    events.DailyRecords[DailyKey::DailyPurchase] = {0, 0, 1, 1, 0, 0, 0, 120};
    events.DailyRecords[DailyKey::GoldenArms] = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 3, ends};
    events.DailyRecords[DailyKey::DailyGem] = {0, 0, 0, 1, 1, 3, 1, 300};

    events.Records[EventId::TaiNgo] = {EventId::TaiNgo, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 480, ends};
    events.Records[EventId::HotSummer2] = {EventId::HotSummer2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 150, ends, 2};
    events.Records[EventId::Event0209] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 500, ends};
    // Place 9 hides this one, so ClaimMilestone gives 0 although place 2 is set.
    events.Records[EventId::TrungThu] = {EventId::TrungThu, 0, 1, 0, 0, 0, 0, 0, 0, 1, 100, ends, 1};
    events.Records[EventId::Nov2017] = {EventId::Nov2017, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, ends};
    events.Records[EventId::TrungThu2] = {EventId::TrungThu2, 0, 0, 1, 0, 1, 0, 0, 0, 0, 700, ends, 3};
}

} // namespace

void SetUpSeasonalEvents(Role& role, int64_t now)
{
    SeasonalEvents& events = role.Seasonal;
    events.MilestonesStartedAt = now - 2 * Calendar::Day;
    events.TotalCash = 350;
    // Needs TotalCash, and has to run before the first status is overwritten with Claimed, because
    // it is what fills the list.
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
    SetUpClaimableEvents(events, now);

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

// The pointer leads into role.Seasonal.Records and holds as long as that entry does. Events kept
// in DailyRecords are not found here.
const std::vector<int>* RunningEventRecord(const Role& role, int eventId)
{
    const auto found = role.Seasonal.Records.find(eventId);
    return found == role.Seasonal.Records.end() ? nullptr : &found->second;
}

int ClaimEventReward(Role& role, int eventId, int64_t now)
{
    // An optional that holds 0 ends the search here, unlike a 0 from ClaimDaily or ClaimKeyed,
    // which lets the next lookup run.
    if (const std::optional<int> gift = ClaimGiftBoxEvent(role, eventId, now))
        return *gift;
    if (const int daily = ClaimDaily(role.Seasonal, eventId))
        return daily;
    if (const int keyed = ClaimKeyed(role.Seasonal, eventId, now))
        return keyed;
    constexpr int FirstTopUpGift = 23;
    if (eventId == EventId::FirstTopUp) {
        SeasonalEvents& events = role.Seasonal;
        if (!events.FirstTopUpBought || events.FirstTopUpTaken)
            return 0;
        events.FirstTopUpTaken = true;
        return FirstTopUpGift;
    }
    // Using find keeps an unknown event id from adding an empty record, which operator[] would do.
    const auto found = role.Seasonal.Records.find(eventId);
    return found == role.Seasonal.Records.end() ? 0 : ClaimMilestone(eventId, found->second);
}

void CountTopUp(Role& role, int cash)
{
    role.Seasonal.TotalCash += cash;
    role.Seasonal.FirstTopUpBought = true;
    RaiseMilestones(role.Seasonal);
}

} // namespace velmor::sandbox
