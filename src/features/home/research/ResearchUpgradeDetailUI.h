#pragma once

#include "features/home/research/ResearchLevelDialog.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {

struct ResearchInfo;

/// What the next level of a position gives, costs and requires. The requirements are only shown: the server decides.
class ResearchUpgradeDetailUI final : public ResearchLevelDialog {
public:
    /// `onResearch` gets the cash to spend, which is 0 for a start paid in gold and food.
    void Show(int pos, int level, Callback<int> onResearch);

private:
    void ShowCosts(const ResearchInfo& next);
    void ShowRequirements(const ResearchInfo& next);
    void DoResearch();
    void DoInstantResearch() { onResearch(needCash); }

    Node groupUpgrade{this, "groupUpgrade"};
    Node requireNone{this, "requireNone"};
    Child<CostRow> costGold{this, "costGold"};
    Child<CostRow> costFood{this, "costFood"};
    Label timer{this, "timer"};
    Label costCash{this, "costCash"};
    Node slotRequirement{this, "slotRequirement"};
    Template<Node> requirements{this, "requirements"};
    Button buttonResearch{this, "buttonResearch", &ResearchUpgradeDetailUI::DoResearch};
    Button buttonInstant{this, "buttonInstant", &ResearchUpgradeDetailUI::DoInstantResearch};

    Callback<int> onResearch;
    std::int64_t needGold = 0;
    std::int64_t needFood = 0;
    int needCash = 0;
};

} // namespace velmor
