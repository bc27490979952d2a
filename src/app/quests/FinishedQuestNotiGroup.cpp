/*
 * Shows a passing notice for each quest that becomes done while the role is in play. Setup marks
 * the quests that are done already, and OnUpdate then looks again whenever the activity's version
 * changes. Both go through TakeFinishedQuests, which remembers in displayedQuests what it has
 * returned. Each notice is a row with a routine of its own that fades and destroys it, so several
 * can be on screen together.
 */
#include "app/quests/FinishedQuestNotiGroup.h"

#include "app/GameFlow.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/text/QuestText.h"

namespace velmor {

namespace {

constexpr double ShowSeconds = 3;
constexpr float FadeSeconds = 0.75f;

std::string NoticeFor(const QuestInfo& quest)
{
    switch (quest.Line) {
    case QuestLineId::Main:
        return TextData::getClientText(Text::MainQuestDone, quest.Name);
    case QuestLineId::Daily:
        return TextData::getClientText(Text::DailyQuestDone, quest.Name);
    case QuestLineId::Goal:
        return TextData::getClientText(Text::GoalQuestDone, quest.Name);
    default:
        // Chapter quests have no fixed line id, so they land here; their name is built from the
        // quest's parameters.
        const QuestText text =
            UIHelper::GetChapterQuestInfo(ChapterQuestInfo::Get(quest.id), GameFlow::Instance().Client(), quest.Params);
        return TextData::getClientText(Text::ChapterQuestDone, text.Name);
    }
}

} // namespace

VELMOR_CONTROLLER(FinishedQuestNotiGroup);

void FinishedQuestNotiGroup::Setup()
{
    // The set must be emptied before the call below fills it for the new role. That call's result
    // is dropped on purpose.
    displayedQuests.clear();
    TakeFinishedQuests();
    versionActivity.Reset();
    isSetUp = true;
}

void FinishedQuestNotiGroup::OnUpdate()
{
    // Until Setup has filled displayedQuests, quests done long ago would count as new.
    if (!isSetUp)
        return;
    const PlayerSession& player = GameFlow::Instance().Player();
    if (player.IsRoleLoaded && versionActivity.Changed(player.Client().Activity().Version())) {
        for (const int questId : TakeFinishedQuests())
            ShowQuest(questId);
    }
}

std::vector<int> FinishedQuestNotiGroup::TakeFinishedQuests()
{
    const ActivityModel& activity = GameFlow::Instance().Client().Activity();
    const int lines[] = {QuestLineId::Main, QuestLineId::Daily, QuestLineId::Goal, activity.CurrentChapterQuestId()};

    std::vector<int> finished;
    for (const int line : lines) {
        // The insert stands last in the test, so an id is recorded only once it is done and known
        // to the table. It fails for an id recorded before, so a quest found in two groups is
        // returned once.
        for (const auto& [group, quest] : activity.QuestLines().Line(line).ActiveGroups()) {
            // A quest that the table lacks has no name to announce.
            if (quest->IsDone() && QuestInfo::Contains(quest->QuestId()) &&
                displayedQuests.insert(quest->QuestId()).second)
                finished.push_back(quest->QuestId());
        }
    }
    return finished;
}

void FinishedQuestNotiGroup::ShowQuest(int questId)
{
    const std::string notice = NoticeFor(QuestInfo::Get(questId));
    const Node row = rowSample.Create(GetNode());
    Label(row.FindNode("message")).SetText(notice);
    row.SetActive(true);
    row.BringToFront();
    StartRoutine(PlayHideRow(row));
}

// The row is taken by value because the routine outlives the ShowQuest call that started it. It
// stays opaque for 3 seconds and fades over 0.75.
Routine FinishedQuestNotiGroup::PlayHideRow(Node row)
{
    co_await Seconds(ShowSeconds);
    for (ActionEaseInverval fade(FadeSeconds, TweenType::Circ_EaseOut); !fade.IsFinished();) {
        row.SetOpacity(1 - fade.Step(Time::Delta()));
        co_await NextFrame();
    }
    row.Destroy();
}

} // namespace velmor
