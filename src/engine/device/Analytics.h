/*
 * Defines what the game can ask of an analytics service: check that it is usable, switch
 * collection on, then log events and describe the user. Except for that check, the calls return
 * nothing, so a caller does not learn whether they succeeded.
 */
#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velmor {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;

    // The type counts as well: an integer 1 and a double 1.0 are not equal.
    bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsService {
public:
    /// The service's standard events and parameters.
    static constexpr auto EventTutorialBegin = "tutorial_begin";
    // These are plain character pointers, so convert one to a string before comparing it with ==.
    static constexpr auto EventTutorialComplete = "tutorial_complete";
    static constexpr auto EventScreenView = "screen_view";
    static constexpr auto ParameterScreenClass = "screen_class";
    static constexpr auto ParameterScreenName = "screen_name";

    virtual ~IAnalyticsService() = default;

    /// Answers from Services::Poll() whether the service can be used.
    virtual void CheckDependencies(Callback<bool> onDone) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace velmor
