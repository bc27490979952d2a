#pragma once

#include "app/states/StateHandler.h"
#include "base/Vector2.h"

namespace velmor {

class UIController;

/// Inside one castle.
class CastleState final : public StateHandler {
public:
    /// Enters the castle that stands on that unit of the home map, which is scrolled to `mapScroll`.
    void ShowSelectCastle(int unitType, bool occupied, Vector2 mapScroll);

    void Enter() override;
    void Exit() override;

private:
    void Leave(UIController& screen);

    int selectedCastleId = 0;
};

} // namespace velmor
