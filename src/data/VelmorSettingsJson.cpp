/*
 * Parses JSON into the settings structures. The entry points parse the text and ask the library
 * for the target type; the library then calls the matching from_json here, which reads its members
 * one by one, and nested objects and lists come back through the same path. A failure at any depth
 * leaves as an exception that carries the keys leading to it. Absent members keep the defaults of
 * the structures.
 */
#include "data/VelmorSettings.h"

#include "base/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace velmor {
namespace {

using Json = nlohmann::ordered_json;

// Absent and null members leave the target as it was. On failure each level puts its key in front,
// so a bad port reads "m_serverConfigs: Info: GamePort: not a whole number in range". The position
// within a list is not part of the message.
template <class T>
void Read(const Json& json, const char* key, T& target)
{
    // Looking up a key in a list or a number just finds nothing, so without this check a value of
    // the wrong kind would pass as an object with all defaults.
    if (!json.is_object())
        throw std::runtime_error("an object was expected");
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return;
    try {
        // The library converts numbers with a plain cast, which would turn a port of 70000 into
        // 4464 and 1.5 into 1. Both are refused here. A new integer type in the structures must be
        // added to this condition to get the same check.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::uint16_t>) {
            if (!found->is_number_integer() || !std::in_range<T>(found->get<std::int64_t>()))
                throw std::runtime_error("not a whole number in range");
        }
        found->get_to(target);
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{0}: {1}", key, error.what()));
    }
}

// The position in the list becomes the enum's number, so the names must stand in enum order, from
// 0 and without gaps. A value that is not a string throws in the conversion, and the match is
// case-sensitive.
template <class Enum>
Enum ByName(const Json& json, const std::array<std::string_view, 4>& names)
{
    const std::string name = json;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::runtime_error(Format("unknown name \"{0}\"", name));
    return static_cast<Enum>(found - names.begin());
}

Json ParseDocument(std::string_view text)
{
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a password.
        throw std::runtime_error(Format("malformed JSON at byte {0}", error.byte));
    }
}

} // namespace

// The from_json functions stand outside the unnamed namespace because the library finds them by
// argument-dependent lookup, which searches the namespace of the target type but does not follow
// into an unnamed one inside it.
static void from_json(const Json& json, UILanguage& target)
{
    target = ByName<UILanguage>(json, {"VN", "EN", "TW", "TL"});
}

static void from_json(const Json& json, VelmorSettings::ConfigId& target)
{
    // "VN" is the third name here and gives 2, while as a language it is the first and gives 0.
    target = ByName<VelmorSettings::ConfigId>(json, {"None", "Dev", "VN", "Local"});
}

static void from_json(const Json& json, VelmorSettings::AppConfig& target)
{
    Read(json, "ProductName", target.ProductName);
    Read(json, "ProductDescription", target.ProductDescription);
    Read(json, "GooglePackageId", target.GooglePackageId);
    Read(json, "GoogleBase64EncodedPublicKey", target.GoogleBase64EncodedPublicKey);
    Read(json, "GoogleListProducts", target.GoogleListProducts);
    Read(json, "AppleAppId", target.AppleAppId);
    Read(json, "AppleListProducts", target.AppleListProducts);
    Read(json, "WSAProductId", target.WSAProductId);
    Read(json, "UWPProductId", target.UWPProductId);
    Read(json, "WSAPublisherId", target.WSAPublisherId);
    Read(json, "WSAListProducts", target.WSAListProducts);
    Read(json, "WSAShortName", target.WSAShortName);
    Read(json, "VerMajor", target.VerMajor);
    Read(json, "VerMinor", target.VerMinor);
    Read(json, "VerBuild", target.VerBuild);
    Read(json, "VersionAndroidCode", target.VersionAndroidCode);
    Read(json, "iOSBuild", target.iOSBuild);
    Read(json, "AppStoreURL", target.AppStoreURL);
    Read(json, "GooglePlayURL", target.GooglePlayURL);
    Read(json, "WindowsStoreURL", target.WindowsStoreURL);
    Read(json, "KeyStoreName", target.KeyStoreName);
    Read(json, "KeyAliasName", target.KeyAliasName);
    Read(json, "FBAppName", target.FBAppName);
    Read(json, "FBAppId", target.FBAppId);
}

// Reads both the Info of a settings entry and the whole document given to ParseServerConfig, so a
// key added here is accepted in both.
static void from_json(const Json& json, VelmorSettings::ServerConfig& target)
{
    Read(json, "IsDisable", target.IsDisable);
    Read(json, "DeviceId", target.DeviceId);
    Read(json, "Email", target.Email);
    Read(json, "Password", target.Password);
    Read(json, "ServerName", target.ServerName);
    Read(json, "GameIP", target.GameIP);
    Read(json, "GamePort", target.GamePort);
    Read(json, "ChatIP", target.ChatIP);
    Read(json, "ChatPort", target.ChatPort);
    Read(json, "VerifyPurchaseURL", target.VerifyPurchaseURL);
    Read(json, "PurchaseInfoURL", target.PurchaseInfoURL);
    Read(json, "NewsURL", target.NewsURL);
    Read(json, "FanfageURL", target.FanfageURL);
    Read(json, "ChatFilterURL", target.ChatFilterURL);
    Read(json, "TimeZoneShift", target.TimeZoneShift);
    // An absent AppConfig leaves empty strings and zero versions; nothing is taken over from the
    // settings' own app configurations.
    Read(json, "AppConfig", target.AppConfig);
}

static void from_json(const Json& json, VelmorSettings::ConfigPair& target)
{
    // An entry without an Id stays None, so it is found only by asking for None.
    Read(json, "Id", target.Id);
    Read(json, "Info", target.Info);
}

static void from_json(const Json& json, VelmorSettings::LanguageConfigPair& target)
{
    // An entry without a Language counts as VN, the default of the structure.
    Read(json, "Language", target.Language);
    Read(json, "Name", target.Name);
}

// Keys must match the resource letter by letter. An unknown key in the resource is ignored without
// an error, so renaming one on either side alone silently brings back the default.
static void from_json(const Json& json, VelmorSettings::Values& target)
{
    Read(json, "m_isAlphaTest", target.IsAlphaTest);
    // One unknown name in a list makes the whole parse fail; entries are not skipped.
    Read(json, "m_configIds", target.ConfigIds);
    Read(json, "m_configLanguages", target.ConfigLanguages);
    Read(json, "m_serverConfigs", target.ServerConfigs);
    Read(json, "m_languageConfigs", target.LanguageConfigs);
    Read(json, "m_IsAppleSanbox", target.IsAppleSandbox);
    Read(json, "m_CompanyName", target.CompanyName);
    Read(json, "m_UseAttribution", target.UseAttribution);
    Read(json, "m_AttributionDevKey", target.AttributionDevKey);
    Read(json, "m_EditorFBId", target.EditorFBId);
    Read(json, "m_GoogleWebClientId", target.GoogleWebClientId);
    Read(json, "m_SharePageURL", target.SharePageURL);
    Read(json, "m_SharePictureURL", target.SharePictureURL);
    Read(json, "m_verRevision", target.VerRevision);
    Read(json, "m_buildTime", target.BuildTime);
    Read(json, "m_EditorDeviceId", target.EditorDeviceId);
    Read(json, "m_UseEditorDeviceId", target.UseEditorDeviceId);
    // Both app configurations are read as they stand. The active one holds the resource's own
    // values until RefreshAppConfig replaces it.
    Read(json, "m_AppConfig", target.ActiveAppConfig);
    Read(json, "m_MultiAppConfig", target.MultiAppConfig);
    Read(json, "m_dialogShowAnim", target.DialogShowAnim);
    Read(json, "m_dialogHideAnim", target.DialogHideAnim);
    Read(json, "m_targetFramerate", target.TargetFramerate);
    Read(json, "m_showFPS", target.ShowFPS);
    Read(json, "m_enableCheat", target.EnableCheat);
    Read(json, "m_enableTutorial", target.EnableTutorial);
    Read(json, "m_refreshDataRate", target.RefreshDataRate);
    Read(json, "m_PVPOpponentsPerPage", target.PVPOpponentsPerPage);
    Read(json, "m_chatHistoryCount", target.ChatHistoryCount);
    Read(json, "m_blacklistCount", target.BlacklistCount);
}

VelmorSettings::Values VelmorSettings::Parse(std::string_view json)
{
    // The result is built apart from the shared settings, so an exception here leaves those
    // untouched.
    return ParseDocument(json).get<Values>();
}

VelmorSettings::ServerConfig VelmorSettings::ParseServerConfig(std::string_view json)
{
    return ParseDocument(json).get<ServerConfig>();
}

} // namespace velmor
