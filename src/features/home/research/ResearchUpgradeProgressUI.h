#pragma once

#include "features/home/research/ResearchLevelDialog.h"
#include "features/home/research/ResearchProgressTimer.h"
#include "features/home/research/ResearchWatch.h"

namespace velmor {

/// A research under way. It follows the model, and closes once the research has ended.
class ResearchUpgradeProgressUI final : public ResearchLevelDialog {
public:
    void Show(int research);
    void OnUIRefresh() override;

private:
    Child<ResearchProgressTimer> progressTimer{this};

    int researchId = 0;
    ResearchWatch changes;
    ChangeWatch second;
};

} // namespace velmor
