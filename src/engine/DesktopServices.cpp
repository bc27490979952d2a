/*
 * Assembles the desktop's ServiceParts and moves them into a new Services. Without a profile
 * folder, the preferences go to a file under the user's data folder and the protected store comes
 * from MakeKeyringStorage. As the Services constructor allows one live object, a second call
 * throws while the first result exists.
 */
#include "engine/ServiceParts.h"
#include "engine/Services.h"
#include "engine/device/DesktopDevice.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/KeyringStorage.h"

#include <QRandomGenerator>
#include <QStandardPaths>

namespace velmor {
namespace {

std::string UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/velmor";
}

} // namespace

std::unique_ptr<Services> Services::ForDesktop(const std::string& profileFolder)
{
    const std::string folder = profileFolder.empty() ? UserFolder() : profileFolder;
    const std::string protectedFile = folder + "/protected.json";

    ServiceParts parts;
    parts.ShareFolder = Resources::DefaultShareFolder();
    parts.Clock = std::make_shared<SystemClock>();
    parts.Random = std::make_unique<velmor::Random>(QRandomGenerator::system()->generate64());
    parts.PreferenceStorage = std::make_shared<FileStorage>(folder + "/preferences.json");
    parts.ProtectedStorage =
        profileFolder.empty() ? MakeKeyringStorage(protectedFile) : std::make_unique<FileStorage>(protectedFile);
    // Results already exists through its default initializer, so it can be passed by reference
    // here. The mailbox is on the heap, which keeps that reference valid when parts is moved
    // below.
    parts.Http = MakeSystemHttp(*parts.Results);
    parts.Audio = MakeSystemAudio();
    parts.Device = std::make_unique<DesktopDevice>();
    parts.Outside = DeviceServices::Unavailable(*parts.Results);
    return std::make_unique<Services>(std::move(parts));
}

} // namespace velmor
