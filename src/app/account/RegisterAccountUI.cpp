/*
 * Show picks one of two layouts by whether the account already has an e-mail, and CreateAccount
 * checks the sign-up fields only in the layout that offers them.
 */
#include "app/account/RegisterAccountUI.h"

#include "app/account/Notice.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"

namespace velmor {

VELMOR_CONTROLLER(RegisterAccountUI);

void RegisterAccountUI::Show(Callback<const std::string&, const std::string&> create)
{
    onCreate = std::move(create);
    // Kept for CreateAccount, so that its checks match the layout chosen here.
    hasEmail = PlayerSession::Current().Client().GameModel().HasEmail();
    objGroupSignUp.SetActive(!hasEmail);
    objRegistered.SetActive(hasEmail);
}

void RegisterAccountUI::CreateAccount()
{
    if (!hasEmail) {
        if (createAcc.GetText().empty())
            return ShowNotice(Text::AccountEmpty);
        if (createPass.GetText().empty())
            return ShowNotice(Text::PasswordEmpty);
        if (createPass.GetText() != createPass2.GetText())
            return ShowNotice(Text::PasswordsDiffer);
    }
    // For an account with an e-mail the fields were not checked, so both texts may be empty here.
    onCreate(createAcc.GetText(), createPass.GetText());
}

} // namespace velmor
