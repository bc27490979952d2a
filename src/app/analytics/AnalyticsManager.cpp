/*
 * Passes each call on to the two agents in the order in which they were added. Events skip the
 * user-acquisition agent unless the caller asks for all agents. Scene names, user properties and
 * the user id go to both, and an agent that has no use for one implements it as an empty method.
 */
#include "app/analytics/AnalyticsManager.h"

#include "app/analytics/AnalyticsServiceAgent.h"
#include "app/analytics/AttributionAgent.h"
#include "engine/device/DeviceServices.h"

namespace velmor {

AnalyticsManager::AnalyticsManager(const DeviceServices& outside)
{
    // Both service pointers are dereferenced here, so they must be set before the manager is
    // built.
    analyticsAgents.push_back(std::make_unique<AnalyticsServiceAgent>(*outside.Analytics));
    analyticsAgents.push_back(std::make_unique<AttributionAgent>(*outside.Attribution));
}

void AnalyticsManager::TrackEvent(const std::string& eventName, bool allAgents)
{
    TrackEventWithParameters(eventName, {}, allAgents);
}

void AnalyticsManager::TrackEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters,
                                                bool allAgents)
{
    // TrackLevelUp leaves allAgents false, for example, so its event reaches the analytics service
    // but not the attribution service.
    for (const auto& agent : analyticsAgents)
        if (allAgents || !agent->IsUAAgent())
            agent->LogEventWithParameters(eventName, parameters);
}

void AnalyticsManager::TrackSceneName(const std::string& sceneName, const std::string& sceneClass)
{
    for (const auto& agent : analyticsAgents)
        agent->LogSceneName(sceneName, sceneClass);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value)
{
    for (const auto& agent : analyticsAgents)
        agent->SetUserProperty(name, value);
}

void AnalyticsManager::SetUserId(const std::string& userId)
{
    for (const auto& agent : analyticsAgents)
        agent->SetUserId(userId);
}

} // namespace velmor
