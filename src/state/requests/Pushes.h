#pragma once

namespace velmor {

class PlayerSession;

/// Binds every message that the servers send unasked to its receiver. Once for each pair of clients.
void RegisterCommands(PlayerSession& player);

} // namespace velmor
