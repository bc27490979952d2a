/*
 * Opens the diamond top-up window and passes its activation and deactivation on to the one tab it
 * holds, which lists and sells the packs.
 */
#include "features/shop/payment/PaymentUI.h"

#include "features/shop/payment/OpenPayment.h"
#include "features/shop/payment/PaymentTabNative.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(PaymentUI);

void OpenPayment()
{
    OpenDialog<PaymentUI>("UI/PaymentUI", GameUI::Instance().Owned([](PaymentUI&) {}));
}

PaymentUI::PaymentUI() : tabNative(this, "tabNative") {}

void PaymentUI::OnUIActive()
{
    tabNative->Switch(true);
}

void PaymentUI::OnUIDeactive()
{
    tabNative->Switch(false);
}

} // namespace velmor
