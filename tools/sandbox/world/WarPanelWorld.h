#pragma once

#include <map>

namespace velmor::sandbox {

/// What the player holds and has bought in the war of one kind: its merit, and the shop's counters by shop id.
struct WarPurse {
    int Merit = 0;
    std::map<int, int> ResBought;
    std::map<int, int> CashBought;
    /// The DovavOzu war's items are held for the war only; the alliance war's go into the bag.
    std::map<int, int> Items;
};

struct WarPanels {
    WarPurse GuildWar;
    WarPurse DovavOzu;
};

/// A new role has fought a while in both wars and bought a little.
WarPanels StartingWarPanels();

} // namespace velmor::sandbox
