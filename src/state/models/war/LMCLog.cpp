#include "state/models/war/LMCLog.h"

namespace velmor {

LMCLog::LMCLog() = default;

} // namespace velmor
