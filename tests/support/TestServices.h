#pragma once

#include "engine/Services.h"
#include "engine/core/Clock.h"

#include <optional>

namespace velmor {

class ScriptedHttp;
struct MemoryStorage;
struct ScriptedDevice;
struct RecordingAudio;
struct ScriptedAppleSignIn;
struct ScriptedFacebook;
struct ScriptedGoogleSignIn;
struct ScriptedStore;
struct ScriptedAnalytics;
struct ScriptedAttribution;
struct ScriptedNotifications;

/// Services::Current() for a test: stores in memory, a clock that stands still, seeded chance and scripted devices
/// (support/ScriptedDevice.h, support/ScriptedOutside.h). It needs neither a window nor an application object.
class TestServices {
public:
    /// Without a folder, the content that the build made.
    explicit TestServices(std::string shareFolder = {});
    ~TestServices();

    Services& operator*() { return *services; }
    Services* operator->() { return &*services; }

    /// As the next run of the program: only the clock and the two stores carry over.
    void Restart();
    /// Polls until no callback is outstanding.
    void Settle();

    ManualClock& Clock() { return *clock; }
    MemoryStorage& SavedPreferences() { return *preferences; }
    MemoryStorage& SavedSecrets() { return *secrets; }
    ScriptedDevice& Device();
    ScriptedHttp& Http();
    RecordingAudio& Audio();
    ScriptedAppleSignIn& Apple();
    ScriptedFacebook& Facebook();
    ScriptedGoogleSignIn& Google();
    ScriptedStore& Store();
    ScriptedAnalytics& Analytics();
    ScriptedAttribution& Attribution();
    ScriptedNotifications& Notifications();

private:
    std::string share;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<MemoryStorage> preferences;
    std::shared_ptr<MemoryStorage> secrets;
    std::optional<Services> services;
};

} // namespace velmor
