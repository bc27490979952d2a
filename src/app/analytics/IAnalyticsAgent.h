#pragma once

#include "engine/device/Analytics.h"

namespace velmor {

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// One outside service that hears how the game is used.
class IAnalyticsAgent {
public:
    virtual ~IAnalyticsAgent() = default;

    virtual void LogSceneName(const std::string& sceneName, const std::string& sceneClass) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    /// A user-acquisition agent gets only the events that are sent to all agents.
    virtual bool IsUAAgent() const = 0;
};

} // namespace velmor
