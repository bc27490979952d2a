#pragma once

#include <cstdint>
#include <vector>

namespace velmor {

class ArmyForceParams;
class ClientModel;

/// Soldiers by type id, as a force may take them.
using SoldierPool = std::vector<std::int64_t>;

namespace DataHelper {

/// The stock, with the projected peasants in place of the stored ones.
SoldierPool SoldiersInStock(const ClientModel& client);
/// What one base may take: the pool less what the other bases have taken.
SoldierPool PoolForBase(SoldierPool pool, const ArmyForceParams& force, int baseId);
std::int64_t CountOf(const SoldierPool& pool, int type);

} // namespace DataHelper
} // namespace velmor
