/*
 * Turns the reminders worked out for the player into notifications scheduled on the device. Going
 * to the background cancels the old ones, schedules a fresh set and stores the settings; coming
 * back only cancels. Two gates stand before scheduling: the channel must have been registered by
 * this object, and the stored master switch must be on.
 */
#include "app/notifications/LocalNotifications.h"

#include "app/notifications/Reminders.h"
#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Preferences.h"

namespace velmor {

namespace {

constexpr auto SwitchKey = "NotiOn";
constexpr auto SettingsKey = "NotiSettings";
constexpr auto ChannelId = "default";
constexpr auto Title = "Velmor";

} // namespace

// The stored settings are read once, here; afterwards the copy in memory counts and is written
// back.
LocalNotifications::LocalNotifications(Services& services)
    : services(services), platform(*services.Outside().Notifications),
      settings(NotiSettings::FromJson(services.Preferences().GetString(SettingsKey)))
{
}

void LocalNotifications::CreateAndroidNotificationChannel()
{
    initializedNotify =
        platform.RegisterChannel({ChannelId, "Default Channel", "Generic notifications", NotificationImportance::High});
}

bool LocalNotifications::NotiOn() const
{
    // The default of 1 makes the switch count as on until a choice has been stored.
    return initializedNotify && services.Preferences().GetInt(SwitchKey, 1) > 0;
}

void LocalNotifications::SetNotiOn(bool on)
{
    services.Preferences().SetInt(SwitchKey, on);
}

void LocalNotifications::SaveNotiSettings()
{
    services.Preferences().SetString(SettingsKey, settings.ToJson());
    services.Preferences().Save();
}

void LocalNotifications::ApplicationPaused(bool paused, const ClientModel& client)
{
    // Cancelling in both directions keeps a second pause from scheduling the same reminders twice.
    CancelAllScheduledNotifications();
    if (!paused)
        return;
    ScheduleNotifications(client);
    SaveNotiSettings();
}

void LocalNotifications::CancelAllScheduledNotifications()
{
    platform.CancelAll();
    Log::Info("ClearAllNotifications");
}

void LocalNotifications::ScheduleNotifications(const ClientModel& client)
{
    if (!NotiOn())
        return;
    const DateTime now = services.Device().LocalTime(services.Clock().UtcSeconds());
    for (const Reminder& reminder : RemindersFor(client, settings, now))
        SendNotification(reminder, now);
}

void LocalNotifications::SendNotification(const Reminder& reminder, DateTime now)
{
    const int repeatDays = static_cast<int>(reminder.Repeats);
    // A daily reminder for 08:00 handled at 09:30 moves on one day to 08:00 tomorrow, a weekly one
    // moves seven. A one-off reminder adds 0 days and so keeps its time, even a past one.
    const DateTime fireTime = reminder.FireTime > now ? reminder.FireTime : reminder.FireTime.AddDays(repeatDays);
    platform.Schedule({Title, reminder.Text, "icon_small", "icon_large", fireTime, repeatDays}, ChannelId);
    Log::Info(Format("SendNotification: {0} - at: {1}", reminder.Text, fireTime.ToString("dd/MM/yyyy - HH:mm:ss")));
}

} // namespace velmor
