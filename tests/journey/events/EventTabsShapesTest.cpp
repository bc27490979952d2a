/*
 * Opens the events window on one event after another, under each display and language that the
 * test is run with, and takes a picture of every tab. The display and language are set before
 * entering home.
 */
#include "base/Format.h"
#include "features/events/window/OpenEvents.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

/// An event of each tab class, by the list it is on.
constexpr int ShownEvents[] = {2, 3, 4, 7, 8, 9, 1, 12, 13, 14, 15, 21, 24, 19, 23, 32};

class EventTabsOnADisplay : public Journey, public testing::WithParamInterface<Display> {};

TEST_P(EventTabsOnADisplay, EveryTabHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    for (const int eventId : ShownEvents) {
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.5);
        ui.Shot(Format("events/tabs/shapes/event{0}-{1}", eventId, GetParam().Name));
        // Event 12 also has a chest dialog, which is pictured and left before the window beneath
        // it is closed for the next event.
        if (eventId == 12) {
            TapToOpen("tabPaidEvents/EventTabPaidRewardMonth/buttonChestInfo", "MonthlyPurchaseChestInfoUI");
            ui.Shot(Format("events/tabs/shapes/chest-info-{0}", GetParam().Name));
            TapToLeave("MonthlyPurchaseChestInfoUI");
        }
        TapToLeave("EventsUI");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EventTabsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
