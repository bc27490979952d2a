#include "features/war/lobby/DovavOzuMatchText.h"

#include "base/Format.h"
#include "state/models/war/TDCMatchesData.h"
#include "ui_common/text/TimeText.h"

namespace velmor::UIHelper {

std::string MatchClock(std::int64_t startAt)
{
    const DateTime at = LocalTime(startAt);
    return Format("{0}:{1:00}", at.Hour, at.Minute);
}

bool IsMatchFull(const TDCMatchData& match)
{
    return match.JoinedMembers >= MaxMatchMembers;
}

} // namespace velmor::UIHelper
