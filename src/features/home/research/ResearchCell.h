#pragma once

#include "features/home/research/ResearchProgressTimer.h"

namespace velmor {

/// One position of the research tree.
class ResearchCell final : public Controller {
public:
    /// The players of `kingdomId` see their crest on it; 0 is no kingdom.
    void Place(int pos, int kingdomId);
    /// Draws the level reached and the research under way.
    void ShowCell();
    void RefreshTimer();

private:
    void ShowCellDetail();

    Button button{this, "", &ResearchCell::ShowCellDetail};
    Image icon{this, "icon"};
    Label researchName{this, "researchName"};
    Label progress{this, "progress"};
    Image kingdomBenefit{this, "kingdomBenefit"};
    Child<ResearchProgressTimer> progressTimer{this};

    int cellId = 0;
    int kingdomId = 0;
};

} // namespace velmor
