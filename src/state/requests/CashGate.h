#pragma once

#include "base/Callback.h"
#include "data/text/Text.h"
#include "state/requests/Command.h"

#include <map>

namespace velmor {

class PlayerSession;

struct CashCost {
    int Amount;
    Text ConfirmTitle;
    bool NeedCheck = true;
};

/// Stands between a tap and the spending of cash: checks the balance and asks until told not to ask again.
class CashGate : private Owner {
public:
    explicit CashGate(PlayerSession& session) : player(session) {}

    /// When the player cannot pay, they are told so.
    bool CheckBalance(int cash);
    /// Runs `spend` at once, after the player's OK, or never.
    void Approve(Command command, const CashCost& cost, Callback<> spend);

    bool ActionNeedShowConfirmCash(Command command) const;
    void SetActionNeedShowConfirmCash(Command command, bool needShow);
    void ForgetChoices() { actionsNeedShowConfirmCash.clear(); }

private:
    PlayerSession& player;
    std::map<Command, bool> actionsNeedShowConfirmCash;
};

} // namespace velmor
