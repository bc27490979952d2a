#pragma once

namespace velmor {

/// Opens the VIP window.
void OpenVip();
/// The time items' dialog, or the experience items' ("UI/VipAddExpUI").
void OpenVipItems(bool isExpItem);

} // namespace velmor
