#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

/// The siege's map. A restored link fetches what the map missed.
class CoLoaWarState final : public StateHandler {
public:
    void Enter() override;
    void Execute() override;
};

/// The citadel's registration, entered from the home map.
class CoLoaCastleState final : public StateHandler {
public:
    void Enter() override;
};

} // namespace velmor
