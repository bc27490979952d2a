/*
 * Finds the stored piece that a request means and returns a reference, so that a change made
 * through it alters the role itself. A hero id above 0 searches only what that hero wears;
 * otherwise only the bag is searched.
 */
#include "sandbox/world/Pieces.h"

#include "sandbox/world/Refusal.h"
#include "state/models/inventory/Equipment.h"

#include <algorithm>

namespace velmor::sandbox {

Piece& FindPiece(Role& role, int pieceId, int heroId)
{
    if (heroId > 0) {
        Hero& hero = role.GetHero(heroId);
        // Empty slots are passed over before their id is read.
        const auto worn = std::ranges::find_if(hero.Worn, [pieceId](const auto& slot) {
            return !slot.second.empty() && slot.second.at(Equipment::ID) == pieceId;
        });
        Require(worn != hero.Worn.end(), "The hero does not wear that piece.");
        return worn->second;
    }
    const auto found = role.Bag.find(pieceId);
    // A bag entry that exists but is empty counts as missing.
    Require(found != role.Bag.end() && !found->second.empty(), "That piece is not in your bag.");
    return found->second;
}

} // namespace velmor::sandbox
