#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks for the user id of the rival to look up.
class FindOpponentUI final : public DialogController {
public:
    void Show(Callback<const std::string&> onConfirm) { this->onConfirm = std::move(onConfirm); }
    void Confirm();

private:
    Input inputUserId{this, "inputUserId"};
    Button buttonConfirm{this, "buttonConfirm", &FindOpponentUI::Confirm};
    Callback<const std::string&> onConfirm;
};

} // namespace velmor
