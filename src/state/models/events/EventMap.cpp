/*
 * Keeps a typed record for each id from `HotSummer` to `SuKienKM`. The constructor fills the whole
 * range, so the records exist before any data arrives. A sync first puts back missing records that
 * the message has values for, then leaves the message to the base class.
 */
#include "state/models/events/EventMap.h"

#include "state/models/events/EventId.h"
#include "state/models/events/FlagEvents.h"
#include "state/models/events/GiftCountEvents.h"
#include "state/models/events/MilestoneEvents.h"

namespace velmor {

namespace {

constexpr int FirstEvent = EventId::HotSummer;
constexpr int LastEvent = EventId::SuKienKM;

// The class decides what each position in the list means, so an id must be paired with the class
// that matches its list.
Ref<SyncArrayPrimive<int>> MakeRecord(int eventId)
{
    switch (eventId) {
    case EventId::HotSummer:
    case EventId::HotSummer2:
    case EventId::TrungThu:
    case EventId::TrungThu2:
        return MakeRef<EventHotSummerData>();
    case EventId::TaiNgo:
        return MakeRef<EventTaiNgoData>();
    case EventId::LoanTheAH:
        return MakeRef<EventLoanTheAHModel>();
    case EventId::Event0209:
        return MakeRef<Event0209Data>();
    case EventId::Nov2017:
        return MakeRef<EventNov2017Data>();
    case EventId::Dec2017:
    case EventId::Dec2017Second:
    case EventId::Dec2017Third:
    case EventId::Dec2017Fourth:
        return MakeRef<EventDec2017Model>();
    case EventId::TetFlower:
        return MakeRef<EventTetFlowerModel>();
    case EventId::EnchantSeal:
        return MakeRef<EnchantSealModel>();
    case EventId::SuKienKM:
        return MakeRef<EventSuKienKMModel>();
    default:
        // Each id from 20 to 34 has a case above, so this serves only an id added to the range
        // without one. Such a record has no `IEventStatus`.
        return MakeRef<SyncArrayPrimive<int>>();
    }
}

} // namespace

EventMap::EventMap()
{
    for (int eventId = FirstEvent; eventId <= LastEvent; ++eventId)
        AddRecord(eventId);
}

bool EventMap::IsKnown(int eventId)
{
    // Both ends belong to the range: 20 and 34 are known, 19 and 35 are not.
    return eventId >= FirstEvent && eventId <= LastEvent;
}

void EventMap::Sync(const MsgValue& value)
{
    // Runs before the base sync, so that a record of the event's own class is already in place
    // when the values are applied. An empty list creates nothing.
    for (const MsgEntry& entry : value.AsMap())
        if (IsKnown(entry.Key) && !Contains(entry.Key) && !entry.Value.AsInts().empty())
            AddRecord(entry.Key);
    SyncMapSyncObject::Sync(value);
}

void EventMap::AddRecord(int eventId)
{
    Dictionary().Set(eventId, MakeRecord(eventId));
}

} // namespace velmor
