/*
 * Keeps the chosen server in the preferences and builds the configuration in use from it. That
 * configuration is a copy of the settings' record, over which an optional file may lay addresses,
 * a device id and sign-in details. Select writes the preference alone, so ResetGateConfigs has to
 * run after it before the new server's configuration can be read.
 */
#include "app/launch/ServerChoice.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"

#include <stdexcept>

namespace velmor {

namespace {

using ServerConfig = VelmorSettings::ServerConfig;

constexpr int SecondsPerHour = 3600;

std::optional<ServerConfig> ReadOverrideFile()
{
    const auto json = Services::Current().Resources().ReadStreamingAsset(ServerChoice::OverrideFile);
    if (!json)
        return std::nullopt;
    try {
        return VelmorSettings::ParseServerConfig(*json);
    } catch (const std::exception&) {
        // The parser's message quotes the file, which may hold a password.
        Log::Warning(Format("{0} is malformed and was ignored", ServerChoice::OverrideFile));
        return std::nullopt;
    }
}

// Host and port go together: a custom host brings its port along, and a port without a host is
// ignored. Each URL is replaced by itself, and an empty one leaves the settings' value.
void OverrideAddresses(ServerConfig& config, const ServerConfig& custom)
{
    if (!custom.GameIP.empty()) {
        config.GameIP = custom.GameIP;
        config.GamePort = custom.GamePort;
    }
    if (!custom.ChatIP.empty()) {
        config.ChatIP = custom.ChatIP;
        config.ChatPort = custom.ChatPort;
    }
    for (const auto url : {&ServerConfig::VerifyPurchaseURL, &ServerConfig::PurchaseInfoURL, &ServerConfig::NewsURL,
                           &ServerConfig::ChatFilterURL, &ServerConfig::FanfageURL})
        if (!(custom.*url).empty())
            config.*url = custom.*url;
}

} // namespace

ServerChoice::ConfigId ServerChoice::SelectedServer() const
{
    return static_cast<ConfigId>(Services::Current().Preferences().GetInt(PreferenceKey));
}

void ServerChoice::Select(ConfigId id)
{
    Preferences& preferences = Services::Current().Preferences();
    preferences.SetInt(PreferenceKey, static_cast<int>(id));
    preferences.Save();
}

void ServerChoice::ResetGateConfigs()
{
    const ServerConfig* own = VelmorSettings::GetConfigInfo(SelectedServer());
    if (!own)
        throw std::runtime_error(Format("The settings describe no server {0}", SelectedServer()));
    ClientVersionStatus = NoVersionInformation;
    config = *own;
    // Has to come before the file is read again; otherwise Apply would remember the former
    // override's id as the settings' own.
    RestoreDeviceId();

    if (SelectedServer() != ConfigId::VN)
        if (const auto custom = ReadOverrideFile())
            Apply(*custom);
    // A shift of 7 hours becomes 25200 seconds.
    Locale::SetTimeZoneShiftSeconds(config.TimeZoneShift * SecondsPerHour);
}

void ServerChoice::Apply(const ServerConfig& custom)
{
    Log::Info(Format("Custom server configs found! Is disable: {0}", custom.IsDisable ? "True" : "False"));
    // The flag holds back the addresses alone; the device id and the email below still apply.
    if (!custom.IsDisable)
        OverrideAddresses(config, custom);
    if (!custom.DeviceId.empty()) {
        replacedDeviceId = {VelmorSettings::UseEditorDeviceId(), VelmorSettings::EditorDeviceId()};
        VelmorSettings::SetDeviceID(custom.DeviceId);
    }
    if (!custom.Email.empty()) {
        config.Email = custom.Email;
        config.Password = custom.Password;
    }
}

void ServerChoice::RestoreDeviceId()
{
    // The exchange empties the memory, so a second call changes nothing.
    if (const auto own = std::exchange(replacedDeviceId, std::nullopt)) {
        VelmorSettings::Instance().UseEditorDeviceId = own->IsUsed;
        VelmorSettings::Instance().EditorDeviceId = own->Id;
    }
}

} // namespace velmor
