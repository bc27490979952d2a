/*
 * Fills and shows a question about spending diamonds. The confirm callback is kept for the button,
 * while onClose goes to dialogAnim, which runs it on closing; the price is set against the cash
 * held at that moment.
 */
#include "ui_common/dialogs/ConfirmCash2UI.h"

#include "engine/text/Unicode.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(ConfirmCash2UI);

void ConfirmCash2UI::Show(std::string_view title, std::string_view message, int cash, Callback<bool> confirm,
                          Callback<> onClose)
{
    onConfirm = std::move(confirm);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    SetTitle(Unicode::ToUpper(title));
    textMessage.SetText(message);
    UIHelper::SetCost(cash, PlayerSession::Current().Client().GameModel().Cash(), textCash);
}

} // namespace velmor
