#pragma once

#include "app/notifications/NotiSettings.h"
#include "engine/core/DateTime.h"

namespace velmor {

class ClientModel;
class INotifications;
class Services;
struct Reminder;

/// The phone's reminders. They exist only while the game is in the background.
class LocalNotifications {
public:
    explicit LocalNotifications(Services& services);

    /// Until this has worked, nothing is scheduled. It never does on a device without notifications.
    void CreateAndroidNotificationChannel();
    bool IsInitializedNoti() const { return initializedNotify; }

    /// The master switch; off while the channel is not registered.
    bool NotiOn() const;
    void SetNotiOn(bool on);

    /// The live record, which the settings dialog edits.
    NotiSettings& Settings() { return settings; }
    void SaveNotiSettings();

    void ApplicationPaused(bool paused, const ClientModel& client);
    void CancelAllScheduledNotifications();

private:
    void ScheduleNotifications(const ClientModel& client);
    void SendNotification(const Reminder& reminder, DateTime now);

    Services& services;
    INotifications& platform;
    NotiSettings settings;
    bool initializedNotify = false;
};

} // namespace velmor
