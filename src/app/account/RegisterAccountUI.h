#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Gives the account an e-mail login, or claims the gift for one that it has.
class RegisterAccountUI : public DialogController {
public:
    /// `create` is given the address and the password.
    void Show(Callback<const std::string&, const std::string&> create);

private:
    void CreateAccount();

    Node objGroupSignUp{this, "objGroupSignUp"};
    Node objRegistered{this, "objRegistered"};
    Input createAcc{this, "createAcc"};
    Input createPass{this, "createPass"};
    Input createPass2{this, "createPass2"};
    Button buttonCreate{this, "buttonCreate", &RegisterAccountUI::CreateAccount};
    bool hasEmail = false;
    Callback<const std::string&, const std::string&> onCreate;
};

} // namespace velmor
