#include "app/account/ResetAccountUI.h"

#include "base/Format.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(ResetAccountUI);

void ResetAccountUI::Show(Callback<const std::string&, int> confirm)
{
    onConfirm = std::move(confirm);
    cashReset = PlayerSession::Current().Client().GetPrice(PriceId::ResetAccount);
    objFree.SetActive(cashReset == 0);
    objCost.SetActive(cashReset != 0);
    // A price below zero is none that the player could pay, so nothing is offered at it.
    const bool payable = cashReset >= 0;
    costReset.SetText(payable ? ToString(cashReset) : std::string(UIHelper::UnknownMark));
    buttonConfirm.SetInteractable(payable);
}

} // namespace velmor
