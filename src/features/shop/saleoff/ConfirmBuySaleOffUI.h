#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class SaleoffItemCell;

/// Asks before a sale-off is bought, with what it holds and what it costs. It comes and goes without sliding.
class ConfirmBuySaleOffUI final : public DialogController {
public:
    ConfirmBuySaleOffUI();

    void Show(int saleId, int offPrice, Callback<> onBuy, Callback<> onClose);

private:
    void Buy();

    Child<SaleoffItemCell> itemCell;
    Label itemName{this, "itemName"};
    Label itemDescription{this, "itemDescription"};
    Button buttonBuy{this, "buttonBuy", &ConfirmBuySaleOffUI::Buy};
    Callback<> onBuy;
};

} // namespace velmor
