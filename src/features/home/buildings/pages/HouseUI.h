#pragma once

#include "features/home/buildings/pages/PopulationPage.h"

namespace velmor {

/// The houses: how full they are, and the settlers who wait to be let in.
class HouseUI final : public PopulationPage {
private:
    void Refresh() override;
    std::optional<ContextTutorial> PageTutorial() const override { return ContextTutorial::House; }
    void RefreshPopulation() const override;
    void TakePopSupport();

    Label currentPop{this, "currentPop"};
    Label maxPop{this, "maxPop"};
    Slider popBar{this, "popBar"};
    Node supportGroup{this, "supportGroup"};
    Label supportPop{this, "supportPop"};
    Button buttonTakeSupport{this, "buttonTakeSupport", &HouseUI::TakePopSupport};
};

} // namespace velmor
