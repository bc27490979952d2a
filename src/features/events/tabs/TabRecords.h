#pragma once

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

#include <cstdint>
#include <string>

/// What every event tab reads: the client, its event's record and the client's texts.
namespace velmor::event_tabs {

inline const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

/// The event's record if it is of that kind; null for none or another kind, as a server may send.
template <class Record>
const Record* RecordOf(int eventId)
{
    return dynamic_cast<const Record*>(Client().Activity().FindEventStatus(eventId));
}

/// The version of the event's record of that kind, or -1 when there is none.
template <class Record>
int64_t VersionOf(int eventId)
{
    const Record* record = RecordOf<Record>(eventId);
    return record ? static_cast<int64_t>(record->Version()) : -1;
}

inline std::string Said(Text id)
{
    return TextData::getClientText(id);
}

} // namespace velmor::event_tabs
