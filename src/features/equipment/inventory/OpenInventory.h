#pragma once

namespace velmor {

/// Enters the inventory state. The screen is compiled and made while the present one fades out.
void OpenInventory();

} // namespace velmor
