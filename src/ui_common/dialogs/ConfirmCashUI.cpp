/*
 * Shows a question before a payment, with either a plain diamond price or a price in a given
 * resource measured against what is available.
 */
#include "ui_common/dialogs/ConfirmCashUI.h"

#include "data/ids/ResourceType.h"
#include "engine/text/Unicode.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(ConfirmCashUI);

void ConfirmCashUI::Show(std::string_view title, std::string_view message, int cash, Callback<> confirm,
                         Callback<> onClose)
{
    onConfirm = std::move(confirm);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    SetTitle(Unicode::ToUpper(title));
    textMessage.SetText(message);
    // Zero shows objFree alone, a positive price shows priceGroup alone, and a negative one shows
    // neither.
    objFree.SetActive(cash == 0);
    priceGroup.SetActive(cash > 0);
    costItem.SetSprite(UIHelper::GetResourceIcon(ResourceType::Cash));
    textCash.SetText(StringHelper::FormatNumberDecimal(cash));
}

void ConfirmCashUI::ShowCost(std::string_view title, std::string_view message, int resourceType, int cost,
                             std::int64_t available, Callback<> confirm, Callback<> onClose)
{
    // Show has to run first: it sets the cash icon and a plain number, which the next two lines
    // replace. A cost of 0 still shows objFree.
    Show(title, message, cost, std::move(confirm), std::move(onClose));
    costItem.SetSprite(UIHelper::GetResourceIcon(resourceType));
    UIHelper::SetCost(cost, available, textCash);
}

} // namespace velmor
