#pragma once

#include "base/Callback.h"
#include "data/text/Text.h"

namespace velmor {

/// Asks before diamonds shorten a wait. `send` makes the request with the reply callback that it is handed. The
/// question stays after a refusal; after a success it goes, and `onDone` runs.
void ConfirmSpeedUp(int cash, Callback<Callback<bool>> send, Callback<> onDone,
                    Text message = Text::ConfirmShortenWait);

} // namespace velmor
