/*
 * Shows either the offer to link or the view for a linked account, and wires the confirm button
 * straight to the opener's callback.
 */
#include "app/account/RegisterFBUI.h"

namespace velmor {

VELMOR_CONTROLLER(RegisterFBUI);

void RegisterFBUI::Show(Callback<> confirm, bool hasRegistered)
{
    objLoginFB.SetActive(!hasRegistered);
    objRegistered.SetActive(hasRegistered);
    buttonConfirm.OnClick().Set(std::move(confirm));
}

} // namespace velmor
