#pragma once

#include "base/Callback.h"

namespace velmor {

/// The payment milestones, kept for the next opening.
void OpenPaymentMilestones(Callback<> onClosed = {});

/// The seal-enhancing week on its quests; it closes by itself once the event is hidden.
void OpenSealEvent(Callback<> onClosed = {});

/// The flower festival on its instructions.
void OpenFlowerEvent(Callback<> onClosed = {});

} // namespace velmor
