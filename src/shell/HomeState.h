#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

class CastleState;
class FightingState;

/// The player's home, from which every other feature is entered.
class HomeState final : public StateHandler {
public:
    HomeState(CastleState& castleState, FightingState& fightingState) : castle(castleState), fighting(fightingState) {}

    void Enter() override;

private:
    CastleState& castle;
    FightingState& fighting;
};

} // namespace velmor
