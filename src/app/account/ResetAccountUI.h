#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks the player to type a word before the kingdom is erased. The server judges the word.
class ResetAccountUI : public DialogController {
public:
    /// `confirm` is given the typed text and the price shown.
    void Show(Callback<const std::string&, int> confirm);

private:
    void Confirm() { onConfirm(inputConfirm.GetText(), cashReset); }

    Input inputConfirm{this, "inputConfirm"};
    Node objCost{this, "objCost"};
    Label costReset{this, "objCost.label"};
    Node objFree{this, "objFree"};
    Button buttonConfirm{this, "buttonConfirm", &ResetAccountUI::Confirm};
    int cashReset = 0;
    Callback<const std::string&, int> onConfirm;
};

} // namespace velmor
