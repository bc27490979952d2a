#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace velmor {

enum class Platform { Android, IPhone, Windows, MacOS, Linux };

/// The platform that this program was built for.
Platform BuildPlatform();
std::string PlatformName(Platform platform);

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual Platform GetPlatform() const = 0;
    /// The id that Android gives this application on this device; empty elsewhere.
    virtual std::string SecureId() const = 0;
    /// The wireless interface's address, "aa:bb:cc:dd:ee:ff"; empty when it cannot be read.
    virtual std::string NetworkAddress() const = 0;
    /// Language and region, "vi_VN".
    virtual std::string Locale() const = 0;
    /// What the device's wall clock reads at that moment.
    virtual DateTime LocalTime(std::int64_t unixSeconds) const = 0;

    /// Shows an http or https address in the system's browser; refuses anything else.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Ends the program once the current frame is over.
    virtual void Quit() = 0;
};

} // namespace velmor
