#pragma once

#include "engine/Widgets.h"
#include "features/home/research/ResearchSlots.h"
#include "features/home/screen/HomePanel.h"

namespace velmor {

/// The research slots. A free one leads to the capital's academy.
class HomeResearchPanel final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override { researchSlots->Refresh(); }

private:
    void OnCreate() override;
    void ShowResearchSlotEmpty();

    Child<ResearchSlots> researchSlots{this, "researchSlots"};
};

} // namespace velmor
