#pragma once

namespace velmor {

/// Fetches the first page of guild-war rooms and opens the list over the screen; a failed fetch opens nothing.
void OpenGuildWarRooms();
/// Fetches the day's DovavOzu matches and opens the lobby over the screen; a failed fetch opens nothing.
void OpenDovavOzuLobby();

} // namespace velmor
