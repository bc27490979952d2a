#pragma once

#include <cstdint>
#include <vector>

namespace velmor::DataHelper {

// The goods of each item shop, as shop ids in the table's order. Each call makes a new list.
std::vector<int> ShopSpecialItems();
std::vector<int> ShopUpgradeItems();
std::vector<int> ShopResourceItems();

/// Activate or extend VIP time.
std::vector<int> VipAddTimeItems();
/// Add VIP experience; the first is priced by the experience missing to the next level.
std::vector<int> VipAddExpItems();

/// In single precision, rounded up: 150 experience cost 14.
int CashFromVIPExp(std::int64_t exp);

} // namespace velmor::DataHelper
