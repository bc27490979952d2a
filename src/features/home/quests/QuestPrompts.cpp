/*
 * Decides what the home screen's daily box and suggestion bar show, and what a tap on the bar
 * does. UpdateSuggestQuest does the drawing; RefreshChanged calls it when the activity, the
 * tutorial or the guide has changed. Until the newbie quests are finished the bar follows the
 * current chapter, and after that one main quest, whose id is remembered between redraws. A tap
 * claims the chapter, claims its current quest or starts the guide. The replies to claims only
 * show gifts and report events, and leave the redraw to RefreshChanged.
 */
#include "features/home/quests/QuestPrompts.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "features/home/quests/SuggestMainQuestBar.h"
#include "state/local/QuestSuggestion.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/rules/quests/QuestOrder.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/text/QuestText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

namespace {

/// The first chapter's line.
constexpr int FirstChapterId = 7;

// Made anew on each call with the current user's id, so that a change of player is not missed.
QuestSuggestion Suggestion()
{
    return {Services::Current().Preferences(), GameFlow::Instance().Client().IndexModel().UserId()};
}

std::string Claimable(const std::string& name)
{
    return UIHelper::Colored(Format("<u>{0}</u>", name), TextColor::QuestDone);
}

/// A quest that the table lacks has nothing to show and nothing to claim.
bool IsKnown(const QuestAction& quest)
{
    return QuestInfo::Contains(quest.QuestId());
}

/// Null for a line without a known quest.
const QuestAction* FirstDailyQuest(const QuestLineModel& line)
{
    // One pass keeps the earliest quest by DailyQuestBefore, whatever order the groups come in.
    // Finished quests count too, since the daily box has a look for them.
    const QuestAction* first = nullptr;
    for (const auto& [group, quest] : line.ActiveGroups()) {
        if (!IsKnown(*quest))
            continue;
        if (!first || DataHelper::DailyQuestBefore(*quest, *first))
            first = &*quest;
    }
    return first;
}

/// The remembered quest for as long as it is open, otherwise the first open one, otherwise null.
const QuestAction* OpenMainQuest(const QuestLineModel& line, int rememberedId)
{
    // Used only when the remembered quest is not among the open ones. With quests 12 and 30 open
    // and 30 remembered, the answer is 30; once 30 is done, it is 12.
    const QuestAction* first = nullptr;
    for (const auto& [group, quest] : line.ActiveGroups()) {
        // This test comes before the comparison with the remembered id, so that a finished quest
        // is not suggested again.
        if (quest->IsDone() || !IsKnown(*quest))
            continue;
        if (quest->QuestId() == rememberedId)
            return &*quest;
        if (!first || DataHelper::MainQuestBefore(*quest, *first))
            first = &*quest;
    }
    return first;
}

} // namespace

VELMOR_CONTROLLER(QuestPrompts);

// The header only declares the bar's type, so the member is built here, where the type is
// complete.
QuestPrompts::QuestPrompts() : suggestMainQuest(this, "suggestMainQuest")
{
    suggestMainQuest->OnTap().Add(Owned(&QuestPrompts::ShowNewBieGuideQuest));
    suggestMainQuest->OnClose().Add(Owned(&QuestPrompts::CloseQuestSuggestion));
}

void QuestPrompts::RefreshChanged()
{
    // Two watches are asked ahead of the condition, and the third stands first in it, so that all
    // three take in their new value. Inside the `||` a change in one would skip the others, and
    // they would cause a second redraw on the next call.
    const bool questsChanged = versionActivity.Changed(Client().Activity().Version());
    const bool guideChanged = guidePlaying.Changed(GameFlow::Instance().IsPlayingNewbieGuide());
    if (tutorialFinished.Changed(Client().IsTutorialFinished()) || questsChanged || guideChanged)
        UpdateSuggestQuest();
}

void QuestPrompts::UpdateSuggestQuest()
{
    const ClientModel& client = Client();
    // The daily box too, for it may still hold the previous player's quest. The guide's marks need the room.
    if (!client.IsTutorialFinished() || GameFlow::Instance().IsPlayingNewbieGuide()) {
        groupDailyQuest.SetActive(false);
        suggestMainQuest->SetActive(false);
        objArrowQuestNotice.SetActive(false);
        return;
    }

    ShowDailyQuest(client);
    const bool inChapters = !client.IsFinshedNewBieQuests();
    // There is no falling back from one kind to the other: when the chapter has nothing to
    // suggest, the bar is hidden even if a main quest is open.
    const bool suggested = inChapters ? SuggestChapterQuest(client) : SuggestMainQuest(client);
    suggestMainQuest->SetActive(suggested);
    // The arrow points at the bar, and goes with it.
    objArrowQuestNotice.SetActive(inChapters && suggested);
}

void QuestPrompts::ShowDailyQuest(const ClientModel& client)
{
    const QuestAction* quest = FirstDailyQuest(client.Activity().QuestLines().Line(QuestLineId::Daily));
    groupDailyQuest.SetActive(quest != nullptr);
    if (!quest)
        return;

    const QuestInfo& info = QuestInfo::Get(quest->QuestId());
    const bool done = quest->IsDone();
    dailyQuestTitle.SetText(done ? UIHelper::Colored(info.Name, TextColor::Green) : info.Name);
    dailyQuestDesc.SetText(UIHelper::DailyQuestDescription(info, *quest));
    dailyQuestDone.SetActive(done);
    dailyQuestIcon.SetActive(!done);
}

bool QuestPrompts::SuggestMainQuest(const ClientModel& client)
{
    const int rememberedId = Suggestion().GetLocalMainQuest();
    // Hidden is kept in the same place as a quest id. It has to be caught before the search, which
    // would take it for a quest no longer open, pick another and save that over it.
    if (rememberedId == QuestSuggestion::Hidden)
        return false;
    const QuestAction* quest = OpenMainQuest(client.Activity().QuestLines().Line(QuestLineId::Main), rememberedId);
    if (!quest)
        return false;

    // Saving the choice keeps the bar on this quest until it is done, even if one that sorts
    // before it opens meanwhile.
    if (quest->QuestId() != rememberedId)
        Suggestion().SaveLocalMainQuest(quest->QuestId());
    suggestMainQuest->ShowQuest(*quest);
    return true;
}

bool QuestPrompts::SuggestChapterQuest(const ClientModel& client)
{
    const int chapterId = client.Activity().CurrentChapterQuestId();
    const ChapterQuestLineInfo* line = ChapterQuestLineInfo::Find(chapterId);
    // Nothing is suggested for a chapter missing from the table, or when the player has hidden the
    // hints.
    if (!line || !Suggestion().IsShowQuestSuggestion())
        return false;

    const std::string& chapter = line->Name;
    // Without a current quest, the bar offers the chapter's own reward instead.
    if (const Ref<QuestAction> quest = client.GetCurrentNewbieQuest()) {
        const ChapterQuestInfo& info = ChapterQuestInfo::Get(quest->QuestId());
        QuestText text = UIHelper::GetChapterQuestInfo(info, client, QuestInfo::Get(info.id).Params);
        if (quest->IsDone())
            text.Name = Claimable(text.Name);
        // ShowChapterQuest goes first, because it sets the mode by which ShowDone decides whether
        // the bar takes taps.
        suggestMainQuest->ShowChapterQuest(text, chapter);
        // A quest without steps has no guide to play, so the bar takes no taps until the quest is
        // done.
        suggestMainQuest->ShowDone(quest->IsDone(), !info.Steps.empty());
    } else {
        suggestMainQuest->ShowChapterQuest({Claimable(TextData::getClientText(Text::ClaimChapterReward)), ""}, chapter);
        // The second argument changes nothing here: a finished entry hides the help mark and takes
        // taps anyway.
        suggestMainQuest->ShowDone(true, true);
    }
    return true;
}

void QuestPrompts::CloseQuestSuggestion()
{
    const auto nameButtons = [](MessageActionUI& dialog) {
        dialog.SetNameActions({TextData::getClientText(Text::Hide)});
        dialog.SetNameCancel(TextData::getClientText(Text::Cancel));
    };
    const auto hide = [this](MessageActionUI& dialog, int) {
        // The choice is stored before the redraw, which reads it back.
        Suggestion().SetShowQuestSuggestion(false);
        UpdateSuggestQuest();
        dialog.Release();
    };
    GameUI::Instance().ShowMessageAction(TextData::getClientText(Text::QuestHintsTitle),
                                         TextData::getClientText(Text::ConfirmHideQuestHints), nameButtons,
                                         Owned(hide));
}

void QuestPrompts::ShowNewBieGuideQuest()
{
    const ClientModel& client = Client();
    const int chapterId = client.Activity().CurrentChapterQuestId();
    // Nothing to claim of a chapter that the tables lack.
    if (!ChapterQuestLineInfo::Contains(chapterId))
        return;

    // Asked first, because a chapter with no quests left has none to claim or to guide through.
    // The chapter's id is also the id of its quest line. When the last case starts the guide, the
    // redraw clears the bar away at once.
    if (!client.Activity().QuestLines().Line(chapterId).HasQuests())
        ClaimChapter(chapterId);
    else if (client.IsCurrentNewBiewQuestFinished())
        ClaimChapterQuest(client.GetCurrentNewbieQuest()->QuestId());
    else if (GameFlow::Instance().StartNewBieGuide())
        UpdateSuggestQuest();
}

void QuestPrompts::ClaimChapter(int chapterId)
{
    // The id is captured by value, because the reply may come after this method has returned.
    const auto onResponse = [chapterId](const GetChapterQuestRewardResponse& reply) {
        if (!reply.Success())
            return;
        GameUI::Instance().ShowGiftRewards(reply.Gift);
        // Events count chapters from 1: chapter 7 is sent as newbie_chapter_1 and chapter 9 as
        // newbie_chapter_3.
        GameFlow::Instance().Analytics().TrackEvent(Format("newbie_chapter_{0}", chapterId - FirstChapterId + 1));
    };
    GameFlow::Instance().NET_GetChapterQuestReward(chapterId, Owned(onResponse));
}

void QuestPrompts::ClaimChapterQuest(int questId)
{
    const auto onResponse = [questId](bool success) {
        if (!success)
            return;
        // The reply says only whether the claim succeeded, so the gift shown is taken from the
        // quest table.
        GameUI::Instance().ShowGiftRewards(QuestInfo::Get(questId).Reward);
        GameFlow& flow = GameFlow::Instance();
        // The level is read when the reply arrives, not when the claim is sent.
        const std::int64_t level = flow.Client().GameModel().Level();
        flow.Analytics().TrackEventWithParameters("newbie_step_finished",
                                                  {{"step", std::int64_t{questId}}, {"level", level}});
    };
    GameFlow::Instance().NET_NewBieQuestGetReward(questId, Owned(onResponse));
}

} // namespace velmor
