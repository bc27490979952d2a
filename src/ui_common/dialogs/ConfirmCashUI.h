#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Asks before something is paid for. Confirming leaves it open.
class ConfirmCashUI : public DialogController {
public:
    /// A price in diamonds.
    void Show(std::string_view title, std::string_view message, int cash, Callback<> onConfirm, Callback<> onClose);
    /// A price in any resource, red when it is more than `available`.
    void ShowCost(std::string_view title, std::string_view message, int resourceType, int cost, std::int64_t available,
                  Callback<> onConfirm, Callback<> onClose);
    void SetActionName(std::string_view name) const { buttonConfirm.SetCaption(name); }

private:
    void Confirm() { onConfirm(); }

    Label textMessage{this, "textMessage"};
    Node objFree{this, "objFree"};
    Node priceGroup{this, "priceGroup"};
    Image costItem{this, "costItem"};
    Label textCash{this, "textCash"};
    Button buttonConfirm{this, "buttonConfirm", &ConfirmCashUI::Confirm};
    Button buttonCancel{this, "buttonCancel", &DialogController::Close};

    Callback<> onConfirm;
};

} // namespace velmor
