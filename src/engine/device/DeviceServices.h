#pragma once

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/Notifications.h"
#include "engine/device/SignIn.h"
#include "engine/device/Store.h"

#include <memory>

namespace velmor {

class Mailbox;

/// The outside services that a phone offers. A port replaces those that its platform has.
struct DeviceServices {
    std::unique_ptr<IAppleSignIn> Apple;
    std::unique_ptr<IFacebook> Facebook;
    std::unique_ptr<IGoogleSignIn> Google;
    std::unique_ptr<IStore> Store;
    std::unique_ptr<IAnalyticsService> Analytics;
    std::unique_ptr<IAttributionService> Attribution;
    std::unique_ptr<INotifications> Notifications;

    /// Each answers that it is not available on this device, and sends nothing anywhere.
    static DeviceServices Unavailable(Mailbox& mailbox);
};

} // namespace velmor
