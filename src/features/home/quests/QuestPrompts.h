#pragma once

#include "engine/Widgets.h"

namespace velmor {

class ClientModel;
class SuggestMainQuestBar;

/// The home screen's daily-quest box and suggestion bar. A chapter's rewards are claimed from the bar.
class QuestPrompts : public Controller {
public:
    QuestPrompts();

    /// After every change of the player's activity.
    void UpdateSuggestQuest();

private:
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
};

} // namespace velmor
