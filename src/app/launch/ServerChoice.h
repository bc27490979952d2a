#pragma once

#include "data/VelmorSettings.h"

#include <optional>

namespace velmor {

/// Which server the game talks to.
class ServerChoice {
public:
    using ConfigId = VelmorSettings::ConfigId;
    using ServerConfig = VelmorSettings::ServerConfig;

    static constexpr const char* PreferenceKey = "SelectedServer";
    static constexpr const char* OverrideFile = "custom-server.json";
    static constexpr int NoVersionInformation = -1;
    static constexpr int UpToDate = 0;

    ConfigId SelectedServer() const;
    void Select(ConfigId id);

    /// Takes the selected server's record from the settings and applies the override file to it.
    /// Throws when the settings have no such server.
    void ResetGateConfigs();
    /// As of the last `ResetGateConfigs`.
    const ServerConfig& ServerConfigInfo() const { return config; }

    int ClientVersionStatus = NoVersionInformation;

private:
    struct DeviceIdSetting {
        bool IsUsed;
        std::string Id;
    };

    void Apply(const ServerConfig& custom);
    void RestoreDeviceId();

    ServerConfig config;
    /// What the settings said, while the override file's id stands in its place.
    std::optional<DeviceIdSetting> replacedDeviceId;
};

} // namespace velmor
