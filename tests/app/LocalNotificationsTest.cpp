/*
 * Pauses the application at a fixed time and compares the reminders that are then scheduled with
 * the expected times. `WantOnly` creates the channel and leaves one category on; `Pause` writes
 * each reminder as day, time and days until it repeats, with 0 for once.
 */
#include "app/notifications/LocalNotifications.h"

#include "base/Format.h"
#include "engine/storage/Preferences.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/SampleRealm.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The device's clock reads 09:00 on Monday the 10th.
class Reminders : public testing::Test {
protected:
    Reminders()
    {
        services.Device().UtcOffsetSeconds = 6 * 3600;
        services.Notifications().Available = true;
        client.Reset(ServerNow, 0);
    }

    void WantOnly(bool NotiSettings::*wanted)
    {
        notifications.CreateAndroidNotificationChannel();
        for (const auto& category : NotiSettings::Categories)
            notifications.Settings().*category.Flag = category.Flag == wanted;
    }

    std::vector<std::string> Pause()
    {
        notifications.ApplicationPaused(true, client);
        std::vector<std::string> times;
        for (const LocalNotification& scheduled : services.Notifications().Scheduled)
            times.push_back(Format("{0} +{1}", scheduled.FireTime.ToString("dd HH:mm"), scheduled.RepeatDays));
        return times;
    }

    static constexpr int ServerNow = 1'700'000'000;

    TestServices services;
    SampleRealm realm;
    ClientModel client{services.Clock()};
    LocalNotifications notifications{*services};
};

TEST_F(Reminders, ARecurringOneThatIsPastMovesToItsNextTurn)
{
    WantOnly(&NotiSettings::RecruitTicket);
    // At 09:00 the 08:00 reminder has passed, so it moves to the 11th; the others still lie ahead,
    // the last two repeating weekly.
    EXPECT_THAT(Pause(), ElementsAre("11 08:00 +1", "10 12:00 +1", "10 20:00 +1", "16 12:00 +7", "15 12:00 +7"));
}

TEST_F(Reminders, ResearchCountsTwoSlotsAtMostAndOnlyWhatLiesAhead)
{
    WantOnly(&NotiSettings::Research);
    // Ends ten, two and one minutes ahead; the third, which would fall at 09:01, is over the limit
    // of two.
    const auto running = SyncElement(ClientModel::PROP_GAME)
                             .addMapInt(28, {{101, ServerNow + 600}, {201, ServerNow + 120}, {301, ServerNow + 60}})
                             .addInt(29, 3);
    client.NetSync(MsgDecode(running));
    EXPECT_THAT(Pause(), ElementsAre("10 09:10 +0", "10 09:02 +0"));
    // Now the second one ends at this very moment, which no longer counts as ahead.
    services.Clock().Advance(120);
    EXPECT_THAT(Pause(), ElementsAre("10 09:10 +0"));
}

TEST_F(Reminders, NothingIsScheduledWithoutTheChannelOrTheSwitchButChoicesAreSaved)
{
    // The channel does not exist yet, as `WantOnly` has not run.
    EXPECT_THAT(Pause(), IsEmpty());
    WantOnly(&NotiSettings::RecruitTicket);
    notifications.SetNotiOn(false);
    EXPECT_THAT(Pause(), IsEmpty());

    LocalNotifications nextRun(*services);
    EXPECT_TRUE(nextRun.Settings().RecruitTicket);
    EXPECT_FALSE(nextRun.Settings().Coloa);
    // Text cut off in the middle cannot be read, so the default returns, in which this category is
    // on.
    services->Preferences().SetString("NotiSettings", "{\"Coloa\":fa");
    EXPECT_TRUE(LocalNotifications(*services).Settings().Coloa);
}

} // namespace
} // namespace velmor
