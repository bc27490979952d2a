#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class IndexModel;

/// Another player's profile, without the attack button: for a player met outside the battle screens.
void OpenOpponentInfo(Ref<IndexModel> opponent, Callback<> onClosed = {});

} // namespace velmor
