#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The piece that a request names: worn by the hero when one is named, else in the bag. Refuses when it is not there.
Piece& FindPiece(Role& role, int pieceId, int heroId);

} // namespace velmor::sandbox
