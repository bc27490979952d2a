#pragma once

namespace velmor {

/// Opens the guild scene, or chooses its tab again when it is open.
void ShowGuildUI();
/// The own guild while the player is in one, else the board of guilds.
void RefreshGuildUI();

} // namespace velmor
