#pragma once

#include "base/Callback.h"
#include "base/Vector2.h"

namespace velmor {

class UIController;

/// From the home's citadel: fetches the registration, then enters the citadel's state, the map coming back to
/// `mapScroll` on return.
void EnterCoLoaCastle(Vector2 mapScroll);
/// From the home's siege timer: fetches the player's siege room, then enters the siege's state.
void EnterCoLoaWar();
/// From the activity hub: fetches the registration and opens it over the hub. A locked siege is refused with a message.
void OpenCoLoaFromActivity();

/// The screens of the siege's states. Each calls `onClose` with its screen once the player has left it.
void ShowCoLoaWarScreen(Callback<UIController&> onClose);
void ShowCoLoaCastleScreen(Callback<UIController&> onClose);

} // namespace velmor
