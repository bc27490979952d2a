#pragma once

namespace velmor {

/// From the home: fetches what the scene shows first, the player's guild or the board's first page, then enters the
/// guild state.
void EnterGuild();

/// Opens the guild scene, or chooses its tab again when it is open.
void ShowGuildUI();
/// The own guild while the player is in one, else the board of guilds.
void RefreshGuildUI();

} // namespace velmor
