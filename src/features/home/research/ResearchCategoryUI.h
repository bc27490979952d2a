#pragma once

#include "features/home/research/ResearchCell.h"
#include "features/home/research/ResearchWatch.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

/// The tree of one category. It is laid out from the design tables when it is first shown.
class ResearchCategoryUI final : public UIGroup {
private:
    /// A line from a position to one that it opens.
    struct Link {
        int fromPos;
        Node line;
    };

    void OnSwitch(bool active) override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
    void BuildTree();
    void AddLinksTo(int pos);
    int KingdomOf(int pos) const;
    void RefreshCells();

    const int type = Property<int>("type");
    const std::vector<int> kingdomCells = Property<std::vector<int>>("kingdomCells");
    Template<ResearchCell> allCells{this, "allCells"};
    Template<Node> lines{this, "lines"};

    std::vector<Link> links;
    ResearchWatch research;
    ChangeWatch second;
};

} // namespace velmor
