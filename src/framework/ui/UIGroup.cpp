/*
 * Shows or hides a panel by opacity and input, activating it when switched on, then calls
 * `OnSwitch`.
 */
#include "framework/ui/UIGroup.h"

namespace velmor {

VELMOR_CONTROLLER(UIGroup);

void UIGroup::Switch(bool active)
{
    if (active)
        SetActive(true);
    if (IsActive()) {
        GetNode().SetOpacity(active ? 1 : 0);
        GetNode().SetInputEnabled(active);
    }
    SetEnabled(active);
    OnSwitch(active);
}

} // namespace velmor
