#pragma once

#include "base/Callback.h"

namespace velmor {

/// The recruitment window. From the home and from the inventory's tickets.
void OpenRecruitHero(Callback<> onClosed = {});

} // namespace velmor
