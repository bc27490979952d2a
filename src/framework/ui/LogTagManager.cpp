/*
 * Writes a trace when a manager exists and its options switch the tag on. The static calls reach
 * the options and the clock through one shared pointer, which the constructor sets and the
 * destructor clears.
 */
#include "framework/ui/LogTagManager.h"

#include "base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace velmor {

namespace {

const LogTagManager* instance = nullptr;

std::string TimePrefix(std::int64_t utcMilliseconds)
{
    const DateTime now = DateTime::FromSeconds(utcMilliseconds / 1000);
    // Twelve-hour clock: hour 0 gives 11 % 12 + 1 = 12 AM, and hour 13 gives 24 % 12 + 1 = 1 PM.
    return Format("<color=#ff9933>[{0} {1:00}:{2}.{3:000} {4}]</color> ", now.ToString("MM/dd/yyyy"),
                  (now.Hour + 11) % 12 + 1, now.ToString("mm:ss"), utcMilliseconds % 1000, now.Hour < 12 ? "AM" : "PM");
}

} // namespace

LogTagManager::LogTagManager(const Clock& clock, LogTagOptions chosen) : clock(clock), options(std::move(chosen))
{
    // These three entries replace whatever the caller put in Tags under the same keys.
    options.Tags[std::string(TAG_INFO)] = true;
    options.Tags[std::string(TAG_DEBUG)] = options.ShowDebug;
    options.Tags[std::string(TAG_VERBOSE)] = options.ShowVerbose;
    instance = this;
}

LogTagManager::~LogTagManager()
{
    // A newer manager may have taken the place, and it must stay reachable.
    if (instance == this)
        instance = nullptr;
}

void LogTagManager::Log(std::string_view tag, std::string_view log)
{
    Write(tag, "{0}({1}) {2}", log);
}

void LogTagManager::Write(std::string_view tag, std::string_view format, std::string_view log)
{
    if (!instance)
        return;
    const LogTagOptions& options = instance->options;
    const auto entry = options.Tags.find(tag);
    // A tag that is not listed is as silent as one switched off.
    if (entry == options.Tags.end() || !entry->second)
        return;
    const std::string prefix = options.ShowTime ? TimePrefix(instance->clock.UtcMilliseconds()) : "";
    Log::Info(Format(format, prefix, tag, log));
}

} // namespace velmor
