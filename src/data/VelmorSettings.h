#pragma once

#include "data/Locale.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The settings of this build, from the resource "VelmorSettings". They are read on first use and never written back.
class VelmorSettings {
public:
    static constexpr const char* ResourceName = "VelmorSettings";

    using UILanguage = velmor::UILanguage;

    /// The number is stored in the preferences.
    enum class ConfigId { None = 0, Dev = 1, VN = 2, Local = 3 };

    /// One store build. Signing passwords have no place here: these settings ship.
    struct AppConfig {
        std::string ProductName;
        std::string ProductDescription;
        std::string GooglePackageId;
        std::string GoogleBase64EncodedPublicKey;
        std::string GoogleListProducts; // separated by ";"
        std::string AppleAppId;
        std::string AppleListProducts; // paired by position with the Google ids
        std::string WSAProductId;
        std::string UWPProductId;
        std::string WSAPublisherId;
        std::string WSAListProducts;
        std::string WSAShortName;
        int VerMajor = 0;
        int VerMinor = 0;
        int VerBuild = 0;
        int VersionAndroidCode = 0;
        int iOSBuild = 0;
        std::string AppStoreURL;
        std::string GooglePlayURL;
        std::string WindowsStoreURL;
        std::string KeyStoreName;
        std::string KeyAliasName;
        std::string FBAppName;
        std::string FBAppId;
    };

    /// One server environment; also the layout of the override file "custom-server.json".
    struct ServerConfig {
        bool IsDisable = false; // in the override file: ignore its addresses
        std::string DeviceId;   // in the override file: replaces the computed id
        std::string Email;
        std::string Password;
        std::string ServerName;
        std::string GameIP;
        std::uint16_t GamePort = 0;
        std::string ChatIP;
        std::uint16_t ChatPort = 0;
        std::string VerifyPurchaseURL;
        std::string PurchaseInfoURL;
        std::string NewsURL;
        std::string FanfageURL;
        std::string ChatFilterURL;
        int TimeZoneShift = 0; // hours
        VelmorSettings::AppConfig AppConfig;
    };

    struct ConfigPair {
        ConfigId Id = ConfigId::None;
        ServerConfig Info;
    };

    struct LanguageConfigPair {
        UILanguage Language = UILanguage::VN;
        std::string Name;
    };

    struct Values {
        bool IsAlphaTest = false;
        std::vector<ConfigId> ConfigIds;
        std::vector<UILanguage> ConfigLanguages;
        std::vector<ConfigPair> ServerConfigs;
        std::vector<LanguageConfigPair> LanguageConfigs;
        bool IsAppleSandbox = false;
        std::string CompanyName;
        bool UseAttribution = false;
        std::string AttributionDevKey;
        std::string EditorFBId;
        std::string GoogleWebClientId;
        std::string SharePageURL; // what a shared post links to, and its picture
        std::string SharePictureURL;
        int VerRevision = 0;
        std::string BuildTime;
        std::string EditorDeviceId;
        bool UseEditorDeviceId = false;
        AppConfig ActiveAppConfig;
        AppConfig MultiAppConfig;
        bool DialogShowAnim = false;
        bool DialogHideAnim = false;
        int TargetFramerate = 0;
        bool ShowFPS = false;
        bool EnableCheat = false;
        bool EnableTutorial = false;
        int RefreshDataRate = 0;
        int PVPOpponentsPerPage = 0;
        int ChatHistoryCount = 0;
        int BlacklistCount = 0;
    };

    /// A value changed here lasts until `Reset`. A missing or malformed resource gives empty settings, and an error.
    static Values& Instance();
    /// Forgets the settings and the device id, so that their next use reads them again.
    static void Reset();
    /// Instead of reading the resource: for a program that has resources but no services.
    static void Use(Values settings);

    /// Absent members keep their defaults. Both throw on malformed JSON and on a value of the wrong type or range.
    static Values Parse(std::string_view json);
    static ServerConfig ParseServerConfig(std::string_view json);

    static bool IsAlphaTest() { return Instance().IsAlphaTest; }
    static const std::vector<ConfigId>& ConfigServers() { return Instance().ConfigIds; }
    static const std::vector<UILanguage>& ConfigLanguagues() { return Instance().ConfigLanguages; }
    static bool IsAppleSandbox() { return Instance().IsAppleSandbox; }
    static bool UseAttribution() { return Instance().UseAttribution; }
    static const std::string& AttributionDevKey() { return Instance().AttributionDevKey; }
    static const std::string& EditorFBId() { return Instance().EditorFBId; }
    static const std::string& GoogleWebClientId() { return Instance().GoogleWebClientId; }
    static int VerRevision() { return Instance().VerRevision; }
    static const std::string& BuildTime() { return Instance().BuildTime; }
    static const std::string& EditorDeviceId() { return Instance().EditorDeviceId; }
    static bool UseEditorDeviceId() { return Instance().UseEditorDeviceId; }
    static const AppConfig& GetMultiConfig() { return Instance().MultiAppConfig; }
    static bool ShowDialogAnim() { return Instance().DialogShowAnim; }
    static bool HideDialogAnim() { return Instance().DialogHideAnim; }
    static int TargetFramerate() { return Instance().TargetFramerate; }
    static bool ShowFPS() { return Instance().ShowFPS; }
    static bool CheatEnable() { return Instance().EnableCheat; }
    static bool EnableTutorial() { return Instance().EnableTutorial; }
    static int RefreshDataRate() { return Instance().RefreshDataRate; }
    static int PVPOpponentsPerPage() { return Instance().PVPOpponentsPerPage; }
    static int ChatHistoryCount() { return Instance().ChatHistoryCount; }
    static int BlacklistCount() { return Instance().BlacklistCount; }

    static bool IsMultiServers() { return ConfigServers().size() > 1; }
    static bool IsMultiLanguages() { return ConfigLanguagues().size() > 1; }
    /// Null for a server that is not configured.
    static const ServerConfig* GetConfigInfo(ConfigId id);
    /// Empty for a language that is not configured.
    static std::string GetLanguageName(int languageId);

    /// Makes the store build's configuration the active one.
    static void RefreshAppConfig();
    static const std::string& GooglePackageId() { return Instance().ActiveAppConfig.GooglePackageId; }
    static const std::string& GoogleBase64EncodedPublicKey()
    {
        return Instance().ActiveAppConfig.GoogleBase64EncodedPublicKey;
    }
    static const std::string& GoogleListProducts() { return Instance().ActiveAppConfig.GoogleListProducts; }
    static const std::string& AppleAppId() { return Instance().ActiveAppConfig.AppleAppId; }
    static const std::string& AppleListProducts() { return Instance().ActiveAppConfig.AppleListProducts; }
    static const std::string& WSAProductId() { return Instance().ActiveAppConfig.WSAProductId; }
    static const std::string& UWPProductId() { return Instance().ActiveAppConfig.UWPProductId; }
    static const std::string& WSAPublisherId() { return Instance().ActiveAppConfig.WSAPublisherId; }
    static const std::string& WSAListProducts() { return Instance().ActiveAppConfig.WSAListProducts; }
    static int VerMajor() { return Instance().ActiveAppConfig.VerMajor; }
    static int VerMinor() { return Instance().ActiveAppConfig.VerMinor; }
    static int VerBuild() { return Instance().ActiveAppConfig.VerBuild; }
    static const std::string& FBAppId() { return Instance().ActiveAppConfig.FBAppId; }
    static const std::string& StoreURL() { return Instance().ActiveAppConfig.GooglePlayURL; }
    static std::string BuildVersion();
    static void UpdateBuildDate();

    /// The platform's number in the login request.
    static int ClientPlatform();

    /// The only credential of a quick-play account: never log it.
    static std::string DeviceID();
    static void SetDeviceID(std::string id);
};

} // namespace velmor
