/*
 * Declares the switches for developer traces and the static calls that write them. Each call goes
 * through one filter, which looks its tag up in the options of the current manager, so callers
 * need no manager at hand.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmor {

class Clock;

struct LogTagOptions {
    /// Which features' traces are written.
    std::map<std::string, bool, std::less<>> Tags;
    // Decides the entry for TAG_DEBUG, whatever Tags says about it.
    bool ShowDebug = false;
    bool ShowVerbose = false;
    bool ShowTime = false;
};

/// Developer traces, switched on tag by tag. While no manager exists they are silent.
class LogTagManager {
public:
    // Each of these is both the key in Tags and the text printed before the message.
    static constexpr std::string_view TAG_INFO = "<color=#58D3F7>(I)</color>";
    static constexpr std::string_view TAG_DEBUG = "<color=#FE9A2E>(D)</color>";
    static constexpr std::string_view TAG_VERBOSE = "<color=#A9BCF5>(V)</color>";

    explicit LogTagManager(const Clock& clock, LogTagOptions options = {});
    LogTagManager(const LogTagManager&) = delete;
    LogTagManager& operator=(const LogTagManager&) = delete;
    ~LogTagManager();

    static void Log(std::string_view tag, std::string_view log);
    static void LogI(std::string_view log) { Write(TAG_INFO, "{0}{1} {2}", log); }
    static void LogD(std::string_view log) { Write(TAG_DEBUG, "{0}{1} {2}", log); }
    static void LogV(std::string_view log) { Write(TAG_VERBOSE, "{0}{1} {2}", log); }

private:
    static void Write(std::string_view tag, std::string_view format, std::string_view log);

    // Held by reference, so the clock must outlive the manager.
    const Clock& clock;
    LogTagOptions options;
};

} // namespace velmor
