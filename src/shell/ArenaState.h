#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

/// The arena window as a game state, entered from the home's timer.
class ArenaState final : public StateHandler {
public:
    void Enter() override;
    /// After a reconnection, fetches what the season did meanwhile.
    void Execute() override;
};

} // namespace velmor
