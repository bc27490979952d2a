#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks for a new role name, and hands on only one that may be used.
class ChangeNameUI : public DialogController {
public:
    void Show(Callback<const std::string&> changeName) { onChangeName = std::move(changeName); }

private:
    void Confirm();

    Input inputName{this, "inputName"};
    Button buttonConfirm{this, "buttonConfirm", &ChangeNameUI::Confirm};
    Callback<const std::string&> onChangeName;
};

} // namespace velmor
