/*
 * Describes an install-attribution service that is started with its settings, answers through the
 * callback among them and accepts events.
 */
#pragma once

#include "base/Callback.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

enum class AttributionReport { ConversionData, ConversionDataFailed, AppOpen, AppOpenFailed };

struct AttributionSettings {
    std::string DevKey;
    std::string AppId;
    bool Debug = false;
    int MinSecondsBetweenLaunches = 0; // 0 keeps the service's own interval
    // One callback serves all four kinds of report. Its text is passed by reference, so copy it to
    // keep it.
    Callback<AttributionReport, const std::string&> OnReport;
};

/// The install-attribution service.
class IAttributionService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttributionService() = default;

    virtual void Start(AttributionSettings settings) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // Values is a list, so it keeps its order and can repeat a name.
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

} // namespace velmor
