/*
 * Starts the attribution service from the settings, logs what it reports back, and forwards the
 * user id and the events. Parameter values are turned into text before they are sent.
 */
#include "app/analytics/AttributionAgent.h"

#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "engine/core/Log.h"
#include "engine/device/Attribution.h"

namespace velmor {

namespace {

// Thirty minutes, handed to the service when it starts.
constexpr int MinSecondsBetweenLaunches = 1800;

const char* NameOf(AttributionReport report)
{
    switch (report) {
    case AttributionReport::ConversionData:
        return "didReceiveConversionData";
    case AttributionReport::ConversionDataFailed:
        return "didReceiveConversionDataWithError";
    case AttributionReport::AppOpen:
        return "onAppOpenAttribution";
    case AttributionReport::AppOpenFailed:
        return "onAppOpenAttributionFailure";
    }
    // Reached only for a value outside the cases above. Without a default case, a compiler can
    // warn when a new enumerator is not handled.
    return "";
}

void LogReport(AttributionReport report, const std::string& text)
{
    Log::Info(Format("{0} {1}", NameOf(report), text));
}

} // namespace

AttributionAgent::AttributionAgent(IAttributionService& service) : service(service)
{
    // LogReport is a free function that uses nothing of the agent, so a report can be logged
    // whatever state the agent is in.
    service.Start({
        .DevKey = VelmorSettings::AttributionDevKey(),
        .AppId = VelmorSettings::GooglePackageId(),
        .Debug = VelmorSettings::CheatEnable(),
        .MinSecondsBetweenLaunches = MinSecondsBetweenLaunches,
        .OnReport = &LogReport,
    });
}

void AttributionAgent::SetUserId(const std::string& userId)
{
    service.SetCustomerUserId(userId);
}

void AttributionAgent::LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters)
{
    IAttributionService::Values values;
    // The visitor is instantiated for each type that a value can hold and picks the matching
    // ToString. An integer 5 goes out as the text "5".
    for (const AnalyticsParameter& parameter : parameters)
        values.emplace_back(parameter.Name,
                            std::visit([](const auto& value) { return ToString(value); }, parameter.Value));
    service.SendEvent(eventName, values);
}

} // namespace velmor
