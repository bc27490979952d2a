/*
 * Fills the role dialog with a name and a portrait, and stores the play callback before the dialog
 * is shown.
 */
#include "app/login/RoleLoadUI.h"

#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(RoleLoadUI);

void RoleLoadUI::ShowRole(const std::string& name, int kingId, Callback<> play, Callback<> back)
{
    roleName.SetText(name);
    roleImage.SetSprite(UIHelper::GetHeroIcon(kingId));
    onPlay = std::move(play);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(back));
}

} // namespace velmor
