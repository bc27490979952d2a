/*
 * Keeps the build's settings and the device id in two lazily filled globals without locking. The
 * first access loads and parses the resource through the current services, unless values were put
 * in place before, and later accesses share that one copy. The version and store getters read the
 * active app configuration, which a refresh overwrites with the multi-store one.
 */
#include "data/VelmorSettings.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/storage/ProtectedStore.h"
#include "engine/text/Md5.h"

#include <optional>

namespace velmor {
namespace {

constexpr const char* DeviceIdKey = "DeviceId";
constexpr int DeviceIdBytes = 16;

// Empty means not loaded yet. A failed load still stores default values, so the error is logged
// once and not on every access.
std::optional<VelmorSettings::Values> values;
std::optional<std::string> computedDeviceId;

// A damaged installation must not stop the client before it can say so.
VelmorSettings::Values Load()
{
    const auto json = Services::Current().Resources().LoadText(VelmorSettings::ResourceName);
    if (!json) {
        Log::Error(Format("The resource {0} is missing", VelmorSettings::ResourceName));
        return {};
    }
    try {
        return VelmorSettings::Parse(*json);
    } catch (const std::exception& error) {
        Log::Error(Format("The resource {0} is malformed: {1}", VelmorSettings::ResourceName, error.what()));
        return {};
    }
}

std::string ComputeDeviceId(const IDevice& device, ProtectedStore& store)
{
    // A random id, once made, wins over a fact that turns up later: an account hangs on it.
    if (std::string stored = store.GetString(DeviceIdKey); !stored.empty())
        return stored;

    // The platform's id comes first, then the network address without colons, so "AA:BB" is hashed
    // as "AABB". Changing this order or the clean-up would give existing devices another id.
    std::string fact = device.SecureId();
    if (fact.empty())
        fact = Replace(device.NetworkAddress(), ":", "");
    if (!fact.empty())
        return Md5Hex(fact);

    // Saved before it is returned, so that the next start finds the same id. An id hashed from a
    // fact is not stored, as the same fact gives it again.
    std::string id = SecureRandomHex(DeviceIdBytes);
    store.SetString(DeviceIdKey, id);
    store.Save();
    return id;
}

} // namespace

VelmorSettings::Values& VelmorSettings::Instance()
{
    if (!values)
        values = Load();
    return *values;
}

void VelmorSettings::Reset()
{
    values.reset();
    computedDeviceId.reset();
}

void VelmorSettings::Use(Values settings)
{
    // The computed device id is left alone; only Reset forgets it.
    values = std::move(settings);
}

// The pointer leads into the shared settings, so Reset, Use or a change to the list of servers can
// leave it dangling. With duplicate ids the first entry wins.
const VelmorSettings::ServerConfig* VelmorSettings::GetConfigInfo(ConfigId id)
{
    for (const ConfigPair& pair : Instance().ServerConfigs) {
        if (pair.Id == id)
            return &pair.Info;
    }
    return nullptr;
}

std::string VelmorSettings::GetLanguageName(int languageId)
{
    for (const LanguageConfigPair& pair : Instance().LanguageConfigs) {
        if (static_cast<int>(pair.Language) == languageId)
            return pair.Name;
    }
    return {};
}

void VelmorSettings::RefreshAppConfig()
{
    // This is a copy: a later change to MultiAppConfig shows in the version and store getters only
    // after another refresh.
    Instance().ActiveAppConfig = GetMultiConfig();
}

std::string VelmorSettings::BuildVersion()
{
    return Format("{0}.{1}.{2} - rev: {3}", VerMajor(), VerMinor(), VerBuild(), VerRevision());
}

void VelmorSettings::UpdateBuildDate()
{
    Instance().BuildTime = ToString(Services::Current().Clock().UtcSeconds());
}

int VelmorSettings::ClientPlatform()
{
    // These numbers go out in the login request, so they must not be renumbered to match the
    // engine's Platform.
    enum LoginPlatform { Other = 0, Android = 1, IPhone = 2, WindowsDesktop = 7 };
    switch (Services::Current().Device().GetPlatform()) {
    case Platform::Android:
        return Android;
    case Platform::IPhone:
        return IPhone;
    case Platform::Windows:
        return WindowsDesktop;
    default:
        return Other;
    }
}

std::string VelmorSettings::DeviceID()
{
    // The override is checked before the cache, so it takes effect even after an id has been
    // computed.
    if (UseEditorDeviceId())
        return EditorDeviceId();
    if (!computedDeviceId)
        computedDeviceId = ComputeDeviceId(Services::Current().Device(), Services::Current().ProtectedStore());
    return *computedDeviceId;
}

void VelmorSettings::SetDeviceID(std::string id)
{
    // The override lives in the settings, so replacing them with Use or Reset drops it.
    Instance().EditorDeviceId = std::move(id);
    Instance().UseEditorDeviceId = true;
}

} // namespace velmor
