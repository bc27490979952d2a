/*
 * Draws one suggested quest in either of two modes, kept in guideMode: a main quest is only shown,
 * while a chapter's quest can also be tapped. ShowQuest and ShowChapterQuest fill in the texts and
 * set the mode, and ShowDone then sets the marks and the tap from it, so the mode has to be set
 * first.
 */
#include "features/home/quests/SuggestMainQuestBar.h"

#include "data/tables/quests/QuestInfo.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/QuestText.h"

namespace velmor {

namespace {

constexpr int GeneralQuestIcon = 0;

} // namespace

VELMOR_CONTROLLER(SuggestMainQuestBar);

void SuggestMainQuestBar::ShowQuest(const QuestAction& mainQuest)
{
    const QuestInfo& info = QuestInfo::Get(mainQuest.QuestId());
    ShowTexts(info.Action, {info.Name, info.Des});
    chapter.SetActive(false);
    guideMode = false;
    // The help mark is shown, yet the bar takes no taps, since guideMode is false.
    ShowDone(false, true);
}

void SuggestMainQuestBar::ShowChapterQuest(const QuestText& text, std::string_view chapterText)
{
    ShowTexts(GeneralQuestIcon, text);
    chapter.SetActive(true);
    chapter.SetText(chapterText);
    guideMode = true;
}

void SuggestMainQuestBar::ShowDone(bool done, bool playHelp)
{
    objDone.SetActive(done);
    objReceiveReward.SetActive(done);
    questIcon.SetActive(!done);
    objPlayHelp.SetActive(playHelp && !done);
    // Only a chapter's quest is claimed or guided from here, and only when there is something to claim or a guide.
    buttonQuest.SetInteractable(guideMode && (done || playHelp));
}

void SuggestMainQuestBar::ShowTexts(int iconType, const QuestText& text)
{
    questIcon.SetSprite(UIHelper::GetMainQuestIcon(iconType));
    title.SetText(text.Name);
    description.SetActive(!text.Description.empty());
    description.SetText(text.Description);
}

} // namespace velmor
