#pragma once

#include <cstdint>
#include <string_view>

namespace velmor::UIHelper {

/// Whether `current` covers `need`. When it does not, a message tells the player what is missing.
bool CheckRequireResources(std::int64_t need, std::int64_t current, std::string_view resource);
bool CheckRequireGold(std::int64_t need, std::int64_t current);
bool CheckRequireFood(std::int64_t need, std::int64_t current);
bool CheckRequireTurn(std::int64_t need, std::int64_t current);
bool CheckRequireCash(std::int64_t need, std::int64_t current);
bool CheckRequireItem(std::int64_t need, std::int64_t current);

} // namespace velmor::UIHelper
