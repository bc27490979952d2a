#pragma once

#include "base/Callback.h"

namespace velmor {

/// Opens the events window, kept for the next opening, on the tab of that event's group with the event chosen. An id
/// of 0 or less opens the paid events on their first.
void OpenEventsWindow(int eventId = -1, Callback<> onClosed = {});

/// Opens the events window, kept for the next opening, on its sale-off tab.
void OpenSaleOffEvents(Callback<> onClosed = {});

} // namespace velmor
