#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentTile;

/// The price at which a piece goes on the market, never below its floor. The opener sends it and closes the dialog.
class ConfirmSellToMarketUI final : public DialogController {
public:
    ConfirmSellToMarketUI();

    void Show(const Ref<Equipment>& equipment, Callback<int> onConfirm);
    void OnInputLandValueEnd();
    /// Takes the price that the field shows, whether or not its edit has ended.
    void Confirm();

    int MinPrice() const { return minPrice; }

private:
    void OnCreate() override;

    Child<EquipmentTile> equipTile;
    Label equipName{this, "equipName"};
    Label textMinPrice{this, "textMinPrice"};
    Input inputPrice{this, "inputPrice"};
    Button buttonConfirm{this, "buttonConfirm", &ConfirmSellToMarketUI::Confirm};

    int minPrice = 0;
    int currentPrice = 0;
    Callback<int> onConfirm;
};

} // namespace velmor
