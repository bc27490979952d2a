/*
 * Sets a journey up for one display, then waits, taps and takes pictures that are named after
 * both.
 */
#include "support/ui/DisplayTour.h"

#include "base/Format.h"
#include "support/ui/Journey.h"

namespace velmor {

DisplayTour::DisplayTour(Journey& journey, const Display& display, std::string pattern, double settle)
    : journey(journey), display(display.Name), pattern(std::move(pattern)), settle(settle)
{
    journey.ShowOn(display);
}

void DisplayTour::Shot(std::string_view name)
{
    journey.ui.Wait(settle);
    // With the pattern "bag/{0}-{1}", the name "full" and the display "notch", the picture is
    // "bag/full-notch".
    journey.ui.Shot(Format(pattern, name, display));
}

void DisplayTour::ShotOf(std::string_view shown, std::string_view name)
{
    journey.ui.WaitFor(shown);
    Shot(name);
}

void DisplayTour::Open(const std::string& control, const std::string& dialog, std::string_view name)
{
    journey.TapToOpen(control, dialog);
    Shot(name);
}

} // namespace velmor
