#pragma once

#include "support/ui/Displays.h"

#include <string>
#include <string_view>

namespace velmor {

class Journey;

/// The pictures that a display suite takes on one display. Each is named by the suite's pattern, in which "{0}" is the
/// picture's name and "{1}" the display's, and is taken once the screen has had `settle` seconds to stand still.
class DisplayTour {
public:
    /// Sets the journey's screen shape and language: before the launch.
    DisplayTour(Journey& journey, const Display& display, std::string pattern, double settle = 0.5);

    void Shot(std::string_view name);
    /// Once `shown` is there.
    void ShotOf(std::string_view shown, std::string_view name);
    /// Taps `control`, waits for the dialog that it opens, and takes its picture.
    void Open(const std::string& control, const std::string& dialog, std::string_view name);

private:
    Journey& journey;
    std::string display;
    std::string pattern;
    double settle;
};

} // namespace velmor
