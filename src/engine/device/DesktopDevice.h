#pragma once

#include "engine/device/Device.h"

namespace velmor {

class DesktopDevice final : public IDevice {
public:
    Platform GetPlatform() const override { return BuildPlatform(); }
    std::string SecureId() const override { return {}; }
    /// Not offered: it would become an account's only credential, shared by every user and profile of the computer.
    std::string NetworkAddress() const override { return {}; }
    std::string Locale() const override;
    DateTime LocalTime(std::int64_t unixSeconds) const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
};

} // namespace velmor
