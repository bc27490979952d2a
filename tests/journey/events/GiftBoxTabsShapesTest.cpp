/*
 * Opens the events window on eight events in turn, on every display of the suite, and takes one
 * shot of each, named after the event and the display.
 */
#include "base/Format.h"
#include "features/events/window/OpenEvents.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

class GiftBoxTabsOnADisplay : public Journey, public testing::WithParamInterface<Display> {};

TEST_P(GiftBoxTabsOnADisplay, EveryTabHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    const struct {
        int eventId;
        const char* name;
    } tabs[] = {{11, "weekend-hero"},    {16, "new-year-market"}, {17, "lucky-envelopes"},    {18, "spring-fortune"},
                {27, "midwinter-gifts"}, {29, "lantern-nights"},  {34, "merchants-surprise"}, {33, "enchanters-sale"}};
    for (const auto& [eventId, name] : tabs) {
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(1);
        ui.Shot(Format("events/giftbox/shapes/{0}-{1}", name, GetParam().Name));
        // Each pass closes the window again, so that the next event opens from the home and not
        // over the last one.
        TapToLeave("EventsUI");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GiftBoxTabsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
