#pragma once

#include "app/states/StateHandler.h"
#include "base/Ref.h"

#include <vector>

namespace velmor {

class IndexModel;
class UIController;

/// The rivals' list, from which the player attacks.
class FightingState final : public StateHandler {
public:
    /// Enters the state with the rivals around the player.
    void ShowFighting(std::vector<Ref<IndexModel>> opponents);

    void Enter() override;
    void Exit() override { opponents.clear(); }

private:
    std::vector<Ref<IndexModel>> opponents;
};

} // namespace velmor
