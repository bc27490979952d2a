#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks for the old password, and for the new one twice.
class ChangePasswordUI : public DialogController {
public:
    /// `confirm` is given the old and the new password.
    void Show(Callback<const std::string&, const std::string&> confirm) { onConfirm = std::move(confirm); }

private:
    void Confirm();

    Input oldPass{this, "oldPass"};
    Input newPass{this, "newPass"};
    Input confirmPass{this, "confirmPass"};
    Button buttonConfirm{this, "buttonConfirm", &ChangePasswordUI::Confirm};
    Callback<const std::string&, const std::string&> onConfirm;
};

} // namespace velmor
