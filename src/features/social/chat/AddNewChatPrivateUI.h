#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>

namespace velmor {

/// Asks for another player's id. The opener checks the id further, and releases the dialog once it is satisfied.
class AddNewChatPrivateUI final : public DialogController {
public:
    void Show(Callback<const std::string&> onConfirm);
    /// Nothing happens for an empty id; the player's own is refused with a message.
    void Confirm();

private:
    Input inputUserId{this, "inputUserId"};
    Button buttonConfirm{this, "buttonConfirm", &AddNewChatPrivateUI::Confirm};
    Callback<const std::string&> onConfirm;
};

} // namespace velmor
