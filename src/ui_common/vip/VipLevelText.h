#pragma once

#include <string>

namespace velmor {
class PackVipInfo;
}

namespace velmor::UIHelper {

/// "VIP 3" in the colour of a VIP level in force or lapsed; a level that the VIP table lacks reads as unknown.
std::string VipLevelText(const PackVipInfo& vip, bool active);

} // namespace velmor::UIHelper
