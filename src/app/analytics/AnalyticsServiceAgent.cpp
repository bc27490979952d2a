/*
 * Queues events, user properties and scene names until the service reports that it is available,
 * then replays them and sends later calls straight through. The user id needs no queue, because
 * only the latest one matters. While the service is not available, nothing is sent.
 */
#include "app/analytics/AnalyticsServiceAgent.h"

namespace velmor {

AnalyticsServiceAgent::AnalyticsServiceAgent(IAnalyticsService& service) : service(service)
{
    // The members are initialised before this body runs, so the callback finds them ready even if
    // the service answers at once.
    service.CheckDependencies(Owned([this](bool available) {
        if (available)
            Initialize();
    }));
}

void AnalyticsServiceAgent::Initialize()
{
    // Must be set before the replay below, which goes through the public methods: with the flag
    // still false they would put each entry back into its queue.
    isServiceReady = true;
    service.EnableCollection();
    // The exchange empties the queue first and the loop walks the old content. Order is kept
    // within each kind only, so a scene logged before an event is replayed after it.
    for (const EventData& event : std::exchange(pendingEvents, {}))
        LogEventWithParameters(event.Name, event.Parameters);
    for (const UserProperty& property : std::exchange(pendingUserProperties, {}))
        SetUserProperty(property.Name, property.Value);
    for (const SceneData& scene : std::exchange(pendingSceneData, {}))
        LogSceneName(scene.Name, scene.Class);
    // Sends an id that was set while the service was not ready. An empty one is not sent.
    if (!userId.empty())
        service.SetUserId(userId);
}

void AnalyticsServiceAgent::LogSceneName(const std::string& sceneName, const std::string& sceneClass)
{
    if (isServiceReady)
        service.LogEvent(IAnalyticsService::EventScreenView, {{IAnalyticsService::ParameterScreenClass, sceneClass},
                                                              {IAnalyticsService::ParameterScreenName, sceneName}});
    else
        pendingSceneData.push_back({sceneName, sceneClass});
}

void AnalyticsServiceAgent::SetUserProperty(const std::string& name, const std::string& value)
{
    if (isServiceReady)
        service.SetUserProperty(name, value);
    else
        pendingUserProperties.push_back({name, value});
}

void AnalyticsServiceAgent::SetUserId(const std::string& id)
{
    userId = id;
    if (isServiceReady)
        service.SetUserId(userId);
}

void AnalyticsServiceAgent::LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters)
{
    if (isServiceReady)
        service.LogEvent(eventName, parameters);
    else
        pendingEvents.push_back({eventName, parameters});
}

} // namespace velmor
