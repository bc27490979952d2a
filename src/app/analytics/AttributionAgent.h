#pragma once

#include "app/analytics/IAnalyticsAgent.h"

namespace velmor {

class IAttributionService;

/// Tells the install-attribution service who plays, and the few events that it is sent.
class AttributionAgent final : public IAnalyticsAgent {
public:
    /// Starts the service with the settings' key.
    explicit AttributionAgent(IAttributionService& service);

    void LogSceneName(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& userId) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    bool IsUAAgent() const override { return true; }

private:
    IAttributionService& service;
};

} // namespace velmor
