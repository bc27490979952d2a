/*
 * Hands the old and the new password to the opener only when both entries of the new one match.
 */
#include "app/account/ChangePasswordUI.h"

#include "app/account/Notice.h"

namespace velmor {

VELMOR_CONTROLLER(ChangePasswordUI);

void ChangePasswordUI::Confirm()
{
    if (newPass.GetText() == confirmPass.GetText())
        onConfirm(oldPass.GetText(), newPass.GetText());
    else
        ShowNotice(Text::PasswordsDiffer);
}

} // namespace velmor
