/*
 * Switches the touch group on and off and leaves the highlight and arrows to `TouchMarks`, whose
 * slider routine runs on this controller.
 */
#include "ui_common/tutorial/NewbieStepUI.h"

namespace velmor {

VELMOR_CONTROLLER(NewbieStepUI);

void NewbieStepUI::HideAll()
{
    objGroupTouch.SetActive(false);
    marks.Hide();
}

void NewbieStepUI::ShowTouch(const Rect& rectTouch, Vector2 spotExtra, int arrowDir)
{
    objGroupTouch.SetActive(true);
    marks.Show(*this, rectTouch, spotExtra, arrowDir);
}

} // namespace velmor
