#pragma once

#include "engine/Widgets.h"
#include "ui_common/tutorial/TouchMarks.h"

namespace velmor {

/// The guide's overlay: it marks the target with the highlight and an arrow, and blocks nothing.
class NewbieStepUI final : public Controller {
public:
    void HideAll();
    /// Every frame while a target is marked, so that the highlight follows it.
    void ShowTouch(const Rect& rectTouch, Vector2 spotExtra, int arrowDir);
    bool IsMarking() const { return IsActiveInHierarchy() && objGroupTouch.IsActive(); }

private:
    void OnEnable() override { marks.Resume(*this); }

    Node objGroupTouch{this, "objGroupTouch"};
    Node touchSpot{this, "touchSpot"};
    Node objArrowUp{this, "objArrowUp"};
    Node objArrowDown{this, "objArrowDown"};
    Node transArrowSlider{this, "transArrowSlider"};
    Node transSliderFrom{this, "transSliderFrom"};
    Node transSliderTo{this, "transSliderTo"};
    TouchMarks marks{touchSpot, objArrowUp, objArrowDown, transArrowSlider, transSliderFrom, transSliderTo};
};

} // namespace velmor
