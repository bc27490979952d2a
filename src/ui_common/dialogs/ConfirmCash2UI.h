#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks before diamonds are spent, and offers not to ask again. Confirming leaves it open.
class ConfirmCash2UI : public DialogController {
public:
    /// `onConfirm` learns whether the player wants no more such questions.
    void Show(std::string_view title, std::string_view message, int cash, Callback<bool> onConfirm, Callback<> onClose);

private:
    void Confirm() { onConfirm(toggleNoAskAgain.IsOn()); }

    Label textMessage{this, "textMessage"};
    Label textCash{this, "textCash"};
    Toggle toggleNoAskAgain{this, "toggleNoAskAgain"};
    Button buttonConfirm{this, "buttonConfirm", &ConfirmCash2UI::Confirm};
    Button buttonCancel{this, "buttonCancel", &DialogController::Close};

    Callback<bool> onConfirm;
};

} // namespace velmor
