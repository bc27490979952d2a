#include "state/models/arena/ArenaDuel.h"

#include <algorithm>
#include <cstdint>

namespace velmor {

ArenaDuel::ArenaDuel() = default;

int ArenaDuel::FoughtFights() const
{
    // Wide enough that two huge counts cannot wrap round to none.
    const int64_t won = int64_t{std::max(0, TeamAWin())} + std::max(0, TeamBWin());
    return static_cast<int>(std::min<int64_t>(won, FightsPerDuel));
}

} // namespace velmor
