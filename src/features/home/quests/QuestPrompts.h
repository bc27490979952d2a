#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

class SuggestMainQuestBar;

/// The home screen's daily-quest box and suggestion bar. A chapter's rewards are claimed from the bar.
class QuestPrompts final : public HomePanel {
public:
    QuestPrompts();

    void Redraw() override { UpdateSuggestQuest(); }
    void RefreshChanged() override;

private:
    void UpdateSuggestQuest();
    void ShowDailyQuest(const ClientModel& client);
    /// These two return whether there is something to suggest.
    bool SuggestMainQuest(const ClientModel& client);
    bool SuggestChapterQuest(const ClientModel& client);

    void CloseQuestSuggestion();
    void ShowNewBieGuideQuest();
    void ClaimChapter(int chapterId);
    void ClaimChapterQuest(int questId);

    Child<SuggestMainQuestBar> suggestMainQuest;
    Node objArrowQuestNotice{this, "objArrowQuestNotice"};
    Node groupDailyQuest{this, "groupDailyQuest"};
    Label dailyQuestTitle{this, "dailyQuestTitle"};
    Label dailyQuestDesc{this, "dailyQuestDesc"};
    Node dailyQuestDone{this, "dailyQuestDone"};
    Node dailyQuestIcon{this, "dailyQuestIcon"};

    ChangeWatch versionActivity;
    ChangeWatch tutorialFinished;
    ChangeWatch guidePlaying;
};

} // namespace velmor
