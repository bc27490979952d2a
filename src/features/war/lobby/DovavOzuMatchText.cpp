/*
 * Reads the current session's match list for the lobby and the register dialog, and words its
 * start times and head counts so that both show them alike.
 */
#include "features/war/lobby/DovavOzuMatchText.h"

#include "base/Format.h"
#include "state/PlayerSession.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/text/StockText.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor::UIHelper {

const std::vector<TDCMatchData>& DayMatches()
{
    // Static, so that the returned reference outlives the call when the session holds no match
    // info.
    static const std::vector<TDCMatchData> none;
    const Ref<TDCMatchesData>& info = PlayerSession::Current().Wars().TDCMatchInfo;
    return info ? info->Matches() : none;
}

int DayMatchesVersion()
{
    const Ref<TDCMatchesData>& info = PlayerSession::Current().Wars().TDCMatchInfo;
    return info ? info->Version() : 0;
}

std::string MatchClock(std::int64_t startAt)
{
    const DateTime at = LocalTime(startAt);
    // The minute is padded and the hour is not: 9 and 5 give 9:05.
    return Format("{0}:{1:00}", at.Hour, at.Minute);
}

std::string MatchMembersText(int members)
{
    return StockText(std::max(members, 0));
}

bool IsMatchFull(const TDCMatchData& match)
{
    return match.JoinedMembers >= MaxMatchMembers;
}

} // namespace velmor::UIHelper
