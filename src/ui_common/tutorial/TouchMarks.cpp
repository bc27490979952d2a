/*
 * Fits the highlight over a target and shows the arrow for the asked direction. The slider arrow
 * moves in a routine that runs on the overlay passed in and lasts while `showingSliderArrow` is
 * set. An overlay that was inactive has to call `Resume` to get that movement back.
 */
#include "ui_common/tutorial/TouchMarks.h"

#include "engine/core/Time.h"

namespace velmor {

namespace {

// Added to the whole size, so the highlight stands out by 6 on each side.
constexpr Vector2 SpotRim{12, 12};
constexpr double SliderArrowPeriod = 0.75;

} // namespace

TouchMarks::TouchMarks(Node touchSpot, Node arrowUp, Node arrowDown, Node arrowSlider, Node sliderFrom, Node sliderTo)
    : touchSpot(touchSpot), objArrowUp(arrowUp), objArrowDown(arrowDown), transArrowSlider(arrowSlider),
      transSliderFrom(sliderFrom), transSliderTo(sliderTo)
{
}

void TouchMarks::Show(RoutineOwner& overlay, const Rect& rectTouch, Vector2 spotExtra, int arrowDir)
{
    PlaceOver(touchSpot, rectTouch, spotExtra + SpotRim);
    objArrowUp.SetActive(arrowDir == ArrowUp);
    objArrowDown.SetActive(arrowDir == ArrowDown);
    const bool slider = arrowDir == ArrowSlider;
    if (transArrowSlider.IsActive() != slider)
        transArrowSlider.SetActive(slider);
    // `Show` is called every frame; the flag keeps repeated calls from starting another routine.
    if (slider && !showingSliderArrow) {
        showingSliderArrow = true;
        overlay.StartRoutine(ShowArrowSlider());
    } else if (!slider) {
        showingSliderArrow = false;
    }
}

void TouchMarks::Hide()
{
    objArrowUp.SetActive(false);
    objArrowDown.SetActive(false);
    transArrowSlider.SetActive(false);
    // The running routine ends when it next checks this flag.
    showingSliderArrow = false;
}

void TouchMarks::Resume(RoutineOwner& overlay)
{
    if (showingSliderArrow)
        overlay.StartRoutine(ShowArrowSlider());
}

void TouchMarks::PlaceOver(const Node& part, const Rect& rect, Vector2 grow)
{
    const Node parent = part.Parent();
    const Rect parentRect = parent.ScreenRect();
    // Converts screen lengths to the parent's own: a parent 1000 wide that covers 500 on screen
    // gives 2. The ratio of the widths serves both axes, and a parent with no width on screen
    // gives 1 instead of a division by zero. `grow` is added after scaling, so it is in the
    // parent's units.
    const float scale = parentRect.size.x > 0 ? parent.Size().x / parentRect.size.x : 1;
    // Every frame while a target is marked: a still target costs no layout work.
    const Vector2 size = rect.size * scale + grow;
    const Vector2 position = (rect.Center() - parentRect.Center()) * scale;
    if (part.Size() != size)
        part.SetSize(size);
    if (part.Position() != position)
        part.SetPosition(position);
}

Routine TouchMarks::ShowArrowSlider()
{
    double t = 0;
    while (showingSliderArrow) {
        // Read again each frame, so the arrow follows marks that move.
        const Vector2 from = transSliderFrom.Position();
        const Vector2 to = transSliderTo.Position();
        const auto progress = static_cast<float>(t / SliderArrowPeriod);
        transArrowSlider.SetPosition(from + (to - from) * progress);
        co_await NextFrame();
        t += Time::Delta();
        // Checked before the next placement, so `progress` never passes 1. The arrow then rests
        // for one period where it last stood and starts over from the first mark.
        if (t > SliderArrowPeriod) {
            t = 0;
            co_await Seconds(SliderArrowPeriod);
        }
    }
}

} // namespace velmor
