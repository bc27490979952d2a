/*
 * Checks a cash cost before its action runs: the balance comes first, then a dialog, unless the
 * choice stored for that command has turned the dialog off. A command without a stored choice
 * still asks.
 */
#include "state/requests/CashGate.h"

#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/IDialogs.h"

namespace velmor {

bool CashGate::CheckBalance(int cash)
{
    return cash <= 0 || player.Dialogs().CheckRequireCash(cash, player.Client().GameModel().Cash());
}

void CashGate::Approve(Command command, const CashCost& cost, Callback<> spend)
{
    // A cost of 0, or one with `NeedCheck` off, skips both the balance and the dialog.
    const bool checked = cost.NeedCheck && cost.Amount > 0;
    if (checked && !CheckBalance(cost.Amount))
        return;
    if (!checked || !ActionNeedShowConfirmCash(command)) {
        spend();
        return;
    }
    // Holds copies, since the dialog can outlast this call. A ticked toggle stores false, which
    // skips the next dialog but not the balance check.
    auto onConfirm = Owned([this, command, spend](bool noAskAgain) {
        SetActionNeedShowConfirmCash(command, !noAskAgain);
        spend();
    });
    player.Dialogs().ShowConfirmCash2(TextData::getClientText(cost.ConfirmTitle),
                                      TextData::getClientText(Text::ConfirmSpendCash), cost.Amount, onConfirm);
}

bool CashGate::ActionNeedShowConfirmCash(Command command) const
{
    const auto choice = actionsNeedShowConfirmCash.find(command);
    return choice == actionsNeedShowConfirmCash.end() || choice->second;
}

void CashGate::SetActionNeedShowConfirmCash(Command command, bool needShow)
{
    actionsNeedShowConfirmCash[command] = needShow;
}

} // namespace velmor
