#pragma once

#include <cstdint>
#include <string>

namespace velmor {

class Label;

namespace UIHelper {

/// "3/5", with the count red while it is short and green once it is enough.
std::string RequireMaterialCount(int require, int count);
void SetRequireMaterialCount(const Label& label, int require, int count);

/// Gold when `total` covers it, otherwise red.
std::string CostText(std::int64_t cost, std::int64_t total);
void SetCost(std::int64_t cost, std::int64_t total, const Label& label);
/// The label's own colour when `total` covers it, otherwise red.
void SetCost2(std::int64_t cost, std::int64_t total, const Label& label);

/// "9/10", red once the limit is reached.
void SetLimitValue(int value, int max, const Label& label);

} // namespace UIHelper
} // namespace velmor
