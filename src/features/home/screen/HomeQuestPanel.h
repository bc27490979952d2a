#pragma once

#include "features/home/quests/QuestPrompts.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

/// Keeps the quest prompts up to date.
class HomeQuestPanel final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;

private:
    Child<QuestPrompts> prompts{this, "prompts"};
    ChangeWatch versionActivity;
};

} // namespace velmor
