#pragma once

#include "base/Callback.h"

namespace velmor {

class UIController;

/// From the activity hub: fetches the season, then opens the window on registration. Closing tells the server that
/// the player has stopped watching and releases the window.
void OpenArena(Callback<> onClosed = {});

/// The window of the arena's game state, over a picture of the screen. `onClose` is handed the window to release.
void ShowArenaWindow(Callback<UIController&> onClose);

} // namespace velmor
