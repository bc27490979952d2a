#pragma once

#include "framework/sync/SyncMapInt.h"

namespace velmor {

/// One turn of a battle. Which keys it holds depends on its kind and tactic; reading an absent one throws.
class CombatTurnPack : public SyncMapInt {
public:
    enum class TurnKind { TacticKill = 1, TacticEffect, TacticWithoutResult, Exchange, OtherExchange };

    /// The remaining keys are the values of a tactic's effect clause, and mean what that tactic's text says.
    enum Key {
        Kind = 0,
        Tactic = 1,
        ActingHero = 2,
        TargetHero = 3,
        TargetSoldier = 4,
        Killed = 5,
        FirstExchangeNumber = 34,
        SecondExchangeNumber = 35,
        ActingSide = 36,
        ActingSoldier = 37,
        ViewerLosses = 38,
        OpponentLosses = 39,
        /// Plus the slot. A slot without losses has no key.
        SlotLosses = 46,
        OwnLosses = 52,
    };

    TurnKind GetKind() const { return TurnKind{(*this)[Kind]}; }
    bool IsAttacker() const { return (*this)[ActingSide] > 0; }
};

} // namespace velmor
