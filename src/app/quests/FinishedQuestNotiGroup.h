#pragma once

#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"

#include <set>

namespace velmor {

/// Announces each quest that becomes done, over whatever screen is shown.
class FinishedQuestNotiGroup final : public Controller {
public:
    /// For a role that has just arrived: what it has done already is no news.
    void Setup();

private:
    void OnUpdate() override;
    /// The quests that are done and that no earlier call returned.
    std::vector<int> TakeFinishedQuests();
    void ShowQuest(int questId);
    Routine PlayHideRow(Node row);

    Template<Node> rowSample{this, "rowSample"};

    std::set<int> displayedQuests;
    ChangeWatch versionActivity;
    bool isSetUp = false;
};

} // namespace velmor
