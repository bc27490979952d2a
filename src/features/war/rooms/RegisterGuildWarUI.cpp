/*
 * Lets an officer pick a start time and a share of power, and hands both to the callback given to
 * Show. Show must run first: it stores the callback, the base midnight and the hour entries that
 * StartAt reads.
 */
#include "features/war/rooms/RegisterGuildWarUI.h"

#include "base/Format.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int HoursInDay = 24;
constexpr int MinuteStep = 5;
constexpr int MinuteEntries = 60 / MinuteStep;
/// The default start lies about this far ahead.
constexpr int LeadMinutes = 35;
/// From this minute on, the default start falls in the next hour.
constexpr int NextHourFrom = 25;

} // namespace

VELMOR_CONTROLLER(RegisterGuildWarUI);

void RegisterGuildWarUI::Show(Callback<std::int64_t, int> registered)
{
    onRegister = std::move(registered);
    ShowOwnGuild();
    const ClientModel& client = PlayerSession::Current().Client();
    const int h = client.Hour(), m = client.Minute(), s = client.Second();
    // Server time less the time of day gives the server's midnight, to which StartAt adds the
    // chosen hour and minute.
    serverBaseSeconds = client.ServerNow() - h * 3600 - m * 60 - s;

    hourOptions.clear();
    std::vector<std::string> hours;
    // Entry 24 is midnight at the day's end, so the next-hour default has an entry even at 23.
    for (int hour = h; hour <= HoursInDay; ++hour) {
        hourOptions.push_back(hour);
        hours.push_back(ToString(hour));
    }
    std::vector<std::string> minutes;
    for (int minute = 0; minute < 60; minute += MinuteStep)
        minutes.push_back(ToString(minute));
    hourMatch.SetOptions(hours);
    minMatch.SetOptions(minutes);
    const bool nextHour = m >= NextHourFrom;
    // At 14:10 the entry is 45 / 5 = 9, so 14:45; at 14:40 it is 75 % 60 / 5 = 3, so 15:15.
    const int minuteEntry = nextHour ? (m + LeadMinutes) % 60 / MinuteStep : (m + LeadMinutes) / MinuteStep;
    hourMatch.SetIndexSilently(std::min(nextHour ? 1 : 0, static_cast<int>(hourOptions.size()) - 1));
    minMatch.SetIndexSilently(std::clamp(minuteEntry, 0, MinuteEntries - 1));
}

std::int64_t RegisterGuildWarUI::StartAt() const
{
    if (hourOptions.empty())
        return serverBaseSeconds;
    const int hour = hourOptions.at(static_cast<size_t>(std::clamp(hourMatch.Index(), 0, int(hourOptions.size()) - 1)));
    // Hour 15 with minute entry 3 gives the base plus 54000 plus 900 seconds.
    return serverBaseSeconds + std::int64_t{hour} * 3600 + std::int64_t{minMatch.Index()} * MinuteStep * 60;
}

void RegisterGuildWarUI::Register()
{
    onRegister(StartAt(), Power());
}

} // namespace velmor
