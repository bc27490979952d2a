/*
 * Shows the cash and gold prices for raising loyalty and passes the player's choice to one of two
 * callbacks.
 */
#include "features/heroes/loyalty/HeroIncLoyalUI.h"

#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(HeroIncLoyalUI);

void HeroIncLoyalUI::Show(int cash, int gold, Callback<> onCash, Callback<> onFood)
{
    onCashChosen = std::move(onCash);
    onFoodChosen = std::move(onFood);
    costCash.SetText(StringHelper::FormatNumberDecimal(cash));
    UIHelper::SetCost(gold, PlayerSession::Current().Client().RealGold(), costFood);
    objIncFood.SetActive(gold > 0);
}

// Neither confirm method closes the dialog or checks a balance; the callbacks given to Show decide
// both.
void HeroIncLoyalUI::ConfirmCash()
{
    onCashChosen();
}

void HeroIncLoyalUI::ConfirmFood()
{
    onFoodChosen();
}

} // namespace velmor
