#pragma once

#include "engine/scene/Controller.h"

namespace velmor {

class ClientModel;

/// One area of the home screen. `HomeUI` drives it, and only while nothing covers the home.
class HomePanel : public Controller {
public:
    /// Draws everything: at the first show, and whenever the home is uncovered.
    virtual void Redraw() = 0;
    /// Every frame. Draws what has changed, and allocates nothing when nothing has.
    virtual void RefreshChanged() {}
    /// Once a second, for clocks and countdowns.
    virtual void Tick() {}

protected:
    static const ClientModel& Client();
};

} // namespace velmor
