#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

class CastleState;

/// The player's home, from which every other feature is entered.
class HomeState final : public StateHandler {
public:
    explicit HomeState(CastleState& castleState) : castle(castleState) {}

    void Enter() override;

private:
    CastleState& castle;
};

} // namespace velmor
