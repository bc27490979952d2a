#pragma once

#include <string>

namespace velmor::UIHelper {

/// The unknown mark for a castle that the tables lack: the server may hand the player one.
std::string CastleName(int castleId);

} // namespace velmor::UIHelper
