#pragma once

namespace velmor {

/// The two wars fought on the tile map.
enum class WarKind { Guild, DovavOzu };

/// Where the war's state goes: in place of the home screen, or above the screen that entered it, which waits
/// underneath until the map closes.
enum class WarEntry { FromHome, Stacked };

/// Fetches the map of the player's own room of that war afresh and, once it has come, enters the war's state, which
/// opens the map. A failed fetch enters nothing.
void EnterWar(WarKind kind, WarEntry entry);

} // namespace velmor
