/*
 * An agent with two phases: while it waits, calls land in the pending queues, and once Initialize
 * has run they go directly to the service.
 */
#pragma once

#include "app/analytics/IAnalyticsAgent.h"

namespace velmor {

/// Holds everything back until the analytics service is ready.
class AnalyticsServiceAgent final : public IAnalyticsAgent, private Owner {
public:
    explicit AnalyticsServiceAgent(IAnalyticsService& service);

    void LogSceneName(const std::string& sceneName, const std::string& sceneClass) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    bool IsUAAgent() const override { return false; }

private:
    struct EventData {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    struct UserProperty {
        std::string Name;
        std::string Value;
    };

    struct SceneData {
        std::string Name;
        std::string Class;
    };

    // Called from the constructor's dependency check, and only when the service is available.
    void Initialize();

    // Held by reference, so the service must outlive the agent.
    IAnalyticsService& service;
    // Turns true in Initialize and is not set back afterwards.
    bool isServiceReady = false;
    // Holds the latest id in both phases.
    std::string userId;
    // This queue and the two below are emptied by Initialize and get no new entries after it.
    std::vector<EventData> pendingEvents;
    std::vector<UserProperty> pendingUserProperties;
    std::vector<SceneData> pendingSceneData;
};

} // namespace velmor
