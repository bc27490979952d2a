#pragma once

#include "features/home/buildings/BuildingPage.h"

namespace velmor {

/// The spy center: the level that the castle's spy points reach, and what it reveals.
class SpyCenterUI final : public BuildingPage {
private:
    void Refresh() override;
    void ShowDetail();

    Label spyLevel{this, "spyLevel"};
    Label spyEffect{this, "spyEffect"};
    Button buttonBenefits{this, "buttonBenefits", &SpyCenterUI::ShowDetail};

    int scoutLevel = 0;
};

} // namespace velmor
