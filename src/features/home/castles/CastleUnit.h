#pragma once

#include <vector>

namespace velmor {

class ClientModel;

/// One entry of the castle list.
struct CastleUnit {
    int Id = 0;
    /// Owned; otherwise it is being conquered.
    bool Occupied = false;

    bool operator==(const CastleUnit&) const = default;
};

/// The capital, the other owned castles, then the conquests; each by difficulty and then by name.
std::vector<CastleUnit> ListCastles(const ClientModel& client);

bool IsCapital(int castleId, const ClientModel& client);

} // namespace velmor
