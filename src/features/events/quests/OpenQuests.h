#pragma once

#include "base/Callback.h"

namespace velmor {

/// Opens the quest book: on the chapter's quests while the chapters last, on the main quests after them.
void OpenQuests(Callback<> onClosed = {});

} // namespace velmor
