/*
 * Works out from the rounds how far a losing attacker got to see the defender's troops.
 */
#include "state/models/fight/FightingScript.h"

namespace velmor {

FightingScript::FightingScript() = default;

int FightingScript::LastRevealedDefenderSlot() const
{
    if (!IsAttacker() || IsWin() || Rounds().Count() == 0)
        return NoSlot;
    // `back()` needs at least one round, which the check above ensures.
    return Rounds().OriginalValues().back()->DefId();
}

} // namespace velmor
