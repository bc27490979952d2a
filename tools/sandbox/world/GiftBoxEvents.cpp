/*
 * Seeds a role's event records and later spends them as rewards are claimed. Each record is a
 * plain row of integers whose meaning depends on position, kept in one of two maps on the role:
 * daily events under activity keys, gift boxes under event ids. Setup has to come first, because a
 * claim without a record yields 0. A claim changes the record and returns a reward id; handing out
 * that reward is left to the caller.
 */
#include "sandbox/world/GiftBoxEvents.h"

#include "data/tables/events/EventInfo.h"
#include "data/tables/events/EventRewardInfo.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/Role.h"
#include "state/models/events/EventId.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

/// Where the activity element keeps these events' records.
struct ActivityKey {
    // Kept inside a struct because FixedReward also has a WeekendHero, with a different value.
    enum Value { WeekendHero = 18, LiXiTet = 29, KMTet = 30, LocXuan = 31 };
};

/// Positions in the records, as the client reads them.
enum WeekendField { WeekendCanGet = 1, WeekendBought = 2, WeekendGot = 4 };
enum KMTetField { KMTetCanFree = 1, KMTetCanPaid = 2, KMTetGotFree = 3, KMTetGotPaid = 4 };
enum LiXiField { LiXiRewards = 4, LiXiGot = 5 };
enum LocXuanField { LocXuanCanGet = 1 };
enum GiftBoxField { Gifts = 2, Opened = 3 };

enum FixedReward {
    WeekendHero = 55,
    NewYearGreeting = 57,
    NewYearHamper = 58,
    LuckyEnvelopes = 59,
    SpringFortune = 64
};

/// The merchant's gifts are the first rows of the gift boxes' rewards.
constexpr int MerchantGifts[] = {93, 94, 95};

// EnchantSeal has a record in the same map but isn't listed here, so claiming it gives nullopt.
constexpr bool IsGiftBox(int eventId)
{
    using enum EventId::Value;
    return eventId == Dec2017 || eventId == Dec2017Second || eventId == Dec2017Third || eventId == Dec2017Fourth ||
           eventId == SuKienKM;
}

// Looks up without inserting: operator[] would add an empty row, on which the later at() calls
// would throw.
std::vector<int>* RecordAt(std::map<int, std::vector<int>>& records, int key)
{
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

/// Takes the flag when it is set.
bool Take(std::vector<int>& record, int canGet, int got)
{
    if (record.at(static_cast<std::size_t>(canGet)) == 0)
        return false;
    record[static_cast<std::size_t>(canGet)] = 0;
    record.at(static_cast<std::size_t>(got)) = 1;
    return true;
}

/// The gift box's next gift: its event's rewards in turn, or the merchant's.
int OpenGiftBox(std::vector<int>& record, int eventId)
{
    int& opened = record.at(Opened);
    // With 5 gifts and 2 opened, three calls succeed, on turns 2, 3 and 4; the merchant's fallback
    // would then give 95, 93 and 94. Further calls return 0 and leave the count alone.
    if (opened >= record.at(Gifts))
        return 0;
    const EventInfo* info = EventInfo::Find(eventId);
    const std::size_t turn = static_cast<std::size_t>(opened++);
    if (info && !info->Rewards.empty())
        return info->Rewards[turn % info->Rewards.size()];
    return MerchantGifts[turn % std::size(MerchantGifts)];
}

} // namespace

void SetUpGiftBoxEvents(Role& role, int64_t now)
{
    SeasonalEvents& events = role.Seasonal;
    const int started = static_cast<int>(now - 2 * Calendar::Day);
    const int ends = static_cast<int>(now + 5 * Calendar::Day);
    // The weekend's pack is bought; its reward waits only on a Saturday or a Sunday.
    events.DailyRecords[ActivityKey::WeekendHero] = {0, Calendar::IsWeekend(now) ? 1 : 0, 1, 0, 0, 0};
    events.DailyRecords[ActivityKey::KMTet] = {0, 1, 0, 0, 0, 0, 0, 120, started, ends};
    // Three rewards with one already got, so two claims succeed.
    events.DailyRecords[ActivityKey::LiXiTet] = {0, 0, 0, 1, 3, 1, started, ends};
    events.DailyRecords[ActivityKey::LocXuan] = {0, 1, 0, 0, 0};

    using enum EventId::Value;
    // Dec2017Second and Dec2017Third start with every gift opened, so claiming them yields 0.
    events.Records[Dec2017] = {0, 0, 5, 2, 0, 0, 1500, ends};
    events.Records[Dec2017Second] = {0, 0, 3, 3, 0, 0, 900, ends};
    events.Records[Dec2017Third] = {0, 0, 2, 2, 0, 0, 600, static_cast<int>(now - Calendar::Day)};
    events.Records[Dec2017Fourth] = {0, 0, 1, 0, 0, 0, 300, ends};
    events.Records[SuKienKM] = {0, 0, 4, 1, 0, 0, 2000, ends};
    events.Records[EnchantSeal] = {0, 0, 0, 0, ends};
}

void AddGiftBoxEvents(FBEncode& activity, const Role&)
{
    // Rewards that are missing or have no items are left out, since front() needs at least one.
    FBEncode::Entries<std::vector<int>> gifts;
    for (const int id : MerchantGifts)
        if (const EventRewardInfo* reward = EventRewardInfo::Find(id); reward && !reward->Reward.empty())
            gifts.emplace_back(id, reward->Reward.front());
    activity.addMapArrayInt(36, gifts);
}

std::optional<int> ClaimGiftBoxEvent(Role& role, int eventId, int64_t now)
{
    auto& daily = role.Seasonal.DailyRecords;
    switch (eventId) {
    case EventId::FreeHeroWeekend: {
        std::vector<int>* record = RecordAt(daily, ActivityKey::WeekendHero);
        // The day is tested before Take, which clears the flag: a weekday claim must not use up
        // the reward.
        return record && Calendar::IsWeekend(now) && Take(*record, WeekendCanGet, WeekendGot) ? WeekendHero : 0;
    }
    case EventId::KMTet: {
        std::vector<int>* record = RecordAt(daily, ActivityKey::KMTet);
        if (!record)
            return 0;
        // One claim gives one reward, the free one first; the paid one needs another call and its
        // own flag.
        if (Take(*record, KMTetCanFree, KMTetGotFree))
            return NewYearGreeting;
        return Take(*record, KMTetCanPaid, KMTetGotPaid) ? NewYearHamper : 0;
    }
    case EventId::LiXiTet: {
        std::vector<int>* record = RecordAt(daily, ActivityKey::LiXiTet);
        if (!record || record->at(LiXiGot) >= record->at(LiXiRewards))
            return 0;
        ++(*record)[LiXiGot];
        return LuckyEnvelopes;
    }
    case EventId::LocXuan: {
        std::vector<int>* record = RecordAt(daily, ActivityKey::LocXuan);
        if (!record || record->at(LocXuanCanGet) == 0)
            return 0;
        (*record)[LocXuanCanGet] = 0;
        return SpringFortune;
    }
    default:
        break;
    }
    // No value means the event isn't handled here, while 0 means it is but has nothing to give.
    if (!IsGiftBox(eventId))
        return std::nullopt;
    std::vector<int>* record = RecordAt(role.Seasonal.Records, eventId);
    return record ? OpenGiftBox(*record, eventId) : 0;
}

} // namespace velmor::sandbox
