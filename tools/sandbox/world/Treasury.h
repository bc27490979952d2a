#pragma once

#include "sandbox/world/Role.h"
#include "state/models/player/PriceModel.h"

namespace velmor::sandbox {

// What a role pays and gains. A payment that it cannot make refuses the request.

void Pay(Role& role, int resourceType, int64_t amount);
void PayItem(Role& role, int itemId, int count);
void Grant(Role& role, const Rewards& rewards);

Piece MakePiece(int id, int clothesId, int quality, int level, int star);
/// The piece of a reward row.
Piece MakePiece(int id, const std::vector<int>& reward);

/// The prices that the server sets, in cash.
const std::map<PriceId, int>& Prices();

} // namespace velmor::sandbox
