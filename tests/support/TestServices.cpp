/*
 * Assembles a `Services` from scripted and in-memory parts, and assembles it anew on `Restart`.
 * The share folder, the clock and the two stores belong to the fixture and are handed to every new
 * `Services`, so what a test saved or how far it moved the clock survives. The other parts are
 * made afresh each time. The accessors cast the interfaces back to their scripted types, so a
 * reference taken from one of them ends with the next `Restart`.
 */
#include "support/TestServices.h"

#include "engine/ServiceParts.h"
#include "engine/resources/Resources.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"

#include <thread>

namespace velmor {

TestServices::TestServices(std::string shareFolder)
    : share(shareFolder.empty() ? Resources::DefaultShareFolder() : std::move(shareFolder)),
      clock(std::make_shared<ManualClock>()), preferences(std::make_shared<MemoryStorage>()),
      secrets(std::make_shared<MemoryStorage>())
{
    Restart();
}

TestServices::~TestServices() = default;

void TestServices::Restart()
{
    constexpr std::uint64_t Seed = 20250310;
    // The old services end before any new part is made, so that two sets never overlap.
    services.reset();

    ServiceParts parts;
    Mailbox& results = *parts.Results;
    parts.ShareFolder = share;
    parts.Clock = clock;
    // The seed is the same after each restart, so a run draws the same sequence every time.
    parts.Random = std::make_unique<Random>(Seed);
    parts.PreferenceStorage = preferences;
    parts.ProtectedStorage = secrets;
    parts.Http = std::make_unique<ScriptedHttp>(results);
    parts.Audio = std::make_unique<RecordingAudio>();
    parts.Device = std::make_unique<ScriptedDevice>();
    parts.Outside = {std::make_unique<ScriptedAppleSignIn>(results),  std::make_unique<ScriptedFacebook>(results),
                     std::make_unique<ScriptedGoogleSignIn>(results), std::make_unique<ScriptedStore>(results),
                     std::make_unique<ScriptedAnalytics>(results),    std::make_unique<ScriptedAttribution>(),
                     std::make_unique<ScriptedNotifications>()};
    services.emplace(std::move(parts));
}

void TestServices::Settle()
{
    // The state is asked again after each poll, so work that a callback starts is waited for too.
    // The pause is real time: the manual clock does not move here.
    for (services->Poll(); services->IsBusy(); services->Poll())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

ScriptedDevice& TestServices::Device()
{
    // The cast to a reference throws `std::bad_cast` if the part is of another type, so a mismatch
    // shows up at the first use.
    return dynamic_cast<ScriptedDevice&>(services->Device());
}

ScriptedHttp& TestServices::Http()
{
    return dynamic_cast<ScriptedHttp&>(services->Http());
}

RecordingAudio& TestServices::Audio()
{
    return dynamic_cast<RecordingAudio&>(services->Audio());
}

ScriptedAppleSignIn& TestServices::Apple()
{
    return dynamic_cast<ScriptedAppleSignIn&>(*services->Outside().Apple);
}

ScriptedFacebook& TestServices::Facebook()
{
    return dynamic_cast<ScriptedFacebook&>(*services->Outside().Facebook);
}

ScriptedGoogleSignIn& TestServices::Google()
{
    return dynamic_cast<ScriptedGoogleSignIn&>(*services->Outside().Google);
}

ScriptedStore& TestServices::Store()
{
    return dynamic_cast<ScriptedStore&>(*services->Outside().Store);
}

ScriptedAnalytics& TestServices::Analytics()
{
    return dynamic_cast<ScriptedAnalytics&>(*services->Outside().Analytics);
}

ScriptedAttribution& TestServices::Attribution()
{
    return dynamic_cast<ScriptedAttribution&>(*services->Outside().Attribution);
}

ScriptedNotifications& TestServices::Notifications()
{
    return dynamic_cast<ScriptedNotifications&>(*services->Outside().Notifications);
}

} // namespace velmor
