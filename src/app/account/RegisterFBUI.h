#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Offers to link a Facebook or a Google account, or to claim the gift for one that is linked.
class RegisterFBUI : public DialogController {
public:
    void Show(Callback<> confirm, bool hasRegistered);

private:
    Node objLoginFB{this, "objLoginFB"};
    Node objRegistered{this, "objRegistered"};
    Button buttonConfirm{this, "buttonConfirm"};
};

} // namespace velmor
