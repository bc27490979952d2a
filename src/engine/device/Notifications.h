/*
 * Describes local notifications and the interface that schedules them: a channel is registered
 * first, then notifications are scheduled under a channel id.
 */
#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace velmor {

// The numbers are set explicitly, so a cast gives 2, 3 or 4 and not a position counted from 0.
enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;  // on the device's wall clock
    int RepeatDays = 0; // 0 fires once
};

class INotifications {
public:
    virtual ~INotifications() = default;

    /// False when this device shows no notifications.
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns nothing, so a caller learns that notifications are not shown only from
    // RegisterChannel.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

} // namespace velmor
