#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

/// The player's home, from which every other feature is entered.
class HomeState final : public StateHandler {
public:
    void Enter() override;
};

} // namespace velmor
