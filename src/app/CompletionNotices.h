#pragma once

namespace velmor {

class ClientModel;

/// From now on, a building or research of this model that finishes is announced on the screen.
void AnnounceCompletions(ClientModel& client);

} // namespace velmor
