#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Raises a hero's loyalty for cash or, while it is below 100, for gold. The opener sends the request.
class HeroIncLoyalUI final : public DialogController {
public:
    /// A gold price of 0 hides the gold choice.
    void Show(int cash, int gold, Callback<> onCash, Callback<> onFood);

private:
    void ConfirmCash();
    void ConfirmFood();

    Label costCash{this, "costCash"};
    Label costFood{this, "costFood"};
    Node objIncFood{this, "objIncFood"};
    Button buttonCash{this, "buttonCash", &HeroIncLoyalUI::ConfirmCash};
    Button buttonFood{this, "buttonFood", &HeroIncLoyalUI::ConfirmFood};
    Callback<> onCashChosen;
    Callback<> onFoodChosen;
};

} // namespace velmor
