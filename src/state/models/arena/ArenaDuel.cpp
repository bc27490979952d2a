#include "state/models/arena/ArenaDuel.h"

namespace velmor {

ArenaDuel::ArenaDuel() = default;

ArenaDuel::Fights ArenaDuel::Record() const
{
    if (Winner().empty())
        return Fights::NotFought;
    // A warrior without an opponent goes through unfought.
    return TeamB().empty() ? Fights::Bye : Fights::Fought;
}

} // namespace velmor
