#pragma once

#include "features/home/buildings/BuildingPage.h"

namespace velmor {

/// The training ground: how many of the player's peasants this castle has room for.
class TrainingGroupUI final : public BuildingPage {
private:
    void Refresh() override;
    std::optional<ContextTutorial> PageTutorial() const override { return ContextTutorial::TrainingGroup; }

    Label maxSoldiers{this, "maxSoldiers"};
};

} // namespace velmor
