#pragma once

#include "base/Callback.h"

namespace velmor {

/// Fetches the teacher and students, and opens the friends window once they have come.
void ShowFriends(Callback<> onClosed = {});

} // namespace velmor
