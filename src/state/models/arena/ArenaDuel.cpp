#include "state/models/arena/ArenaDuel.h"

namespace velmor {

ArenaDuel::ArenaDuel() = default;

} // namespace velmor
