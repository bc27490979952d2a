#pragma once

#include "base/Vector2.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace velmor {

/// What both tutorial overlays draw at a target: the highlight, an arrow below or above it, or one that runs along a
/// slider between two marks.
class TouchMarks {
public:
    static constexpr int ArrowDown = 0;
    static constexpr int ArrowUp = 1;
    static constexpr int ArrowSlider = 2;

    TouchMarks(Node touchSpot, Node arrowUp, Node arrowDown, Node arrowSlider, Node sliderFrom, Node sliderTo);

    /// Over the target's screen rectangle, grown by `spotExtra`. An arrow direction of none of the three shows none.
    void Show(RoutineOwner& overlay, const Rect& rectTouch, Vector2 spotExtra, int arrowDir);
    void Hide();
    /// For an overlay that becomes active again: its routines ended when it went.
    void Resume(RoutineOwner& overlay);
    bool IsSliding() const { return showingSliderArrow; }

    /// Places `part` over the screen rectangle, grown about its centre; the part's parent may be scaled against it.
    static void PlaceOver(const Node& part, const Rect& rect, Vector2 grow);

private:
    Routine ShowArrowSlider();

    Node touchSpot, objArrowUp, objArrowDown, transArrowSlider, transSliderFrom, transSliderTo;
    bool showingSliderArrow = false;
};

} // namespace velmor
