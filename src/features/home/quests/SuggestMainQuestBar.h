/*
 * Lets the owner fill the bar and listen to its two buttons; the bar itself does not act on a tap.
 */
#pragma once

#include "engine/Widgets.h"

namespace velmor {

class QuestAction;
struct QuestText;

/// The one quest that the home screen suggests.
class SuggestMainQuestBar : public Controller {
public:
    void ShowQuest(const QuestAction& mainQuest);
    // Follow it with ShowDone, or the marks and the tap stay as the previous quest left them.
    void ShowChapterQuest(const QuestText& text, std::string_view chapterText);
    void ShowDone(bool done, bool playHelp);

    Signal<>& OnTap() const { return buttonQuest.OnClick(); }
    Signal<>& OnClose() const { return buttonHide.OnClick(); }

private:
    void ShowTexts(int iconType, const QuestText& text);

    Image questIcon{this, "questIcon"};
    Label chapter{this, "chapter"};
    Label title{this, "title"};
    Label description{this, "description"};
    Node objDone{this, "objDone"};
    Node objReceiveReward{this, "objReceiveReward"};
    Node objPlayHelp{this, "objPlayHelp"};
    Button buttonQuest{this, "buttonQuest"};
    Button buttonHide{this, "buttonHide"};
    // True after a chapter's quest, false after a main quest; read by ShowDone.
    bool guideMode = false;
};

} // namespace velmor
