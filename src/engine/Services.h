#pragma once

#include <memory>
#include <string>

namespace velmor {

class AssetBundles;
class Clock;
class IAudio;
class IDevice;
class IHttp;
class Preferences;
class ProtectedStore;
class Random;
class Resources;
struct DeviceServices;
struct ServiceParts;

/// Everything the game needs of the machine, apart from the screen. `main` or a test makes one; while it lives it is
/// Current(). Main thread only, except for the clock.
class Services {
public:
    explicit Services(ServiceParts parts);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// For a desktop; the application object must exist. With a profile folder, both stores are files in it.
    static std::unique_ptr<Services> ForDesktop(const std::string& profileFolder = {});

    /// Throws when there is none.
    static Services& Current();

    velmor::Clock& Clock() const;
    velmor::Random& Random() const;
    velmor::Preferences& Preferences() const;
    velmor::ProtectedStore& ProtectedStore() const;
    velmor::Resources& Resources() const;
    AssetBundles& Bundles() const;
    IHttp& Http() const;
    IAudio& Audio() const;
    IDevice& Device() const;
    /// Sign-in, store, analytics, attribution and notifications.
    const DeviceServices& Outside() const;

    /// Calls the callbacks of the asynchronous operations that have ended. Once a frame.
    void Poll();
    /// Whether some operation's callback is still to come.
    bool IsBusy() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace velmor
