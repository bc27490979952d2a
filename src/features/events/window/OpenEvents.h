#pragma once

#include "base/Callback.h"

namespace velmor {

/// Opens the events window, kept for the next opening, on its sale-off tab.
void OpenSaleOffEvents(Callback<> onClosed = {});

} // namespace velmor
