/*
 * Formats a war's start as hours and minutes, padded to two digits: 09:05.
 */
#include "features/war/rooms/WarRoomText.h"

#include "base/Format.h"
#include "ui_common/text/TimeText.h"

namespace velmor::UIHelper {

std::string WarClock(std::int64_t startAt)
{
    const DateTime at = LocalTime(startAt);
    return Format("{0:00}:{1:00}", at.Hour, at.Minute);
}

} // namespace velmor::UIHelper
