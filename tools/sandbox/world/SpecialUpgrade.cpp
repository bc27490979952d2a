/*
 * Works out the amounts of a piece's hero-bound effects and writes them into an attribute record.
 */
#include "sandbox/world/SpecialUpgrade.h"

#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"

namespace velmor::sandbox {

int BoundAmount(int grade, int level, bool withHero)
{
    // Grade 3 at level 5 gives 3 * (10 + 10) = 60, and 120 with the hero.
    const int amount = grade * (10 + 2 * level);
    return withHero ? 2 * amount : amount;
}

// Slots whose effect is absent keep their old values. The record is indexed unchecked, so it must
// already reach the highest slot written.
void AddBoundAmounts(const Piece& piece, std::vector<int>& attributes)
{
    const int level = piece.at(Equipment::PER_LEVEL);
    if (piece.at(Equipment::PER_EFFECT_ID) > 0) {
        const int grade = piece.at(Equipment::PER_EFFECT_VALUE);
        attributes[HeroAttributes::PER_EFFECT_WITH_HERO] = BoundAmount(grade, level, true);
        attributes[HeroAttributes::PER_EFFECT_WITHOUT_HERO] = BoundAmount(grade, level, false);
    }
    // The pending effect has its own grade but shares the piece's current level, and lands in the
    // PREV slots.
    if (piece.at(Equipment::PER_CAN_REVERT) > 0 && piece.at(Equipment::NEXT_PER_EFFECT_ID) > 0) {
        const int grade = piece.at(Equipment::NEXT_PER_EFFECT_VALUE);
        attributes[HeroAttributes::PREV_PER_EFFECT_WITH_HERO] = BoundAmount(grade, level, true);
        attributes[HeroAttributes::PREV_PER_EFFECT_WITHOUT_HERO] = BoundAmount(grade, level, false);
    }
}

} // namespace velmor::sandbox
