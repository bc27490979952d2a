#pragma once

#include "app/analytics/IAnalyticsAgent.h"

#include <memory>

namespace velmor {

struct DeviceServices;

/// The game's one way to the analytics and the attribution service.
class AnalyticsManager {
public:
    /// Starts both services.
    explicit AnalyticsManager(const DeviceServices& outside);

    /// The attribution service hears an event only with `allAgents`.
    void TrackEvent(const std::string& eventName, bool allAgents = false);
    void TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters,
                                  bool allAgents = false);
    void TrackSceneName(const std::string& sceneName, const std::string& sceneClass);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);

    void TrackLevelUp(int level) { TrackEventWithParameters("level_up", {{"level", std::int64_t{level}}}); }

private:
    std::vector<std::unique_ptr<IAnalyticsAgent>> analyticsAgents;
};

} // namespace velmor
