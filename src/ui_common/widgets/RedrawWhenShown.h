#pragma once

namespace velmor {

/// For a tab that draws only while it is shown, so that a hidden tab costs nothing: a redraw asked for while it is
/// hidden waits for the next showing.
class RedrawWhenShown {
public:
    /// Draws now while `shown`; otherwise the next `Shown` draws.
    template <class Draw>
    void Request(bool shown, Draw&& draw)
    {
        waiting = !shown;
        if (shown)
            draw();
    }

    /// From the tab's `OnSwitch`: on showing, draws when a redraw waited or when `changed` (the shown record moved on
    /// while hidden). Tells whether it drew.
    template <class Draw>
    bool Shown(bool active, bool changed, Draw&& draw)
    {
        if (!active || !(waiting || changed))
            return false;
        waiting = false;
        draw();
        return true;
    }

    void Forget() { waiting = false; }

private:
    bool waiting = false;
};

} // namespace velmor
