/*
 * Draws a timed quest and switches its row between a start button and a running countdown. Show
 * stores the line's end time, and RefreshTimer derives the state from it and the server's clock.
 * OnUpdate repeats that about once a second while the countdown runs and does nothing afterwards.
 */
#include "features/events/quests/TimeLimitQuestCell.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/tables/quests/QuestInfo.h"
#include "engine/core/Time.h"
#include "features/events/quests/QuestRewards.h"
#include "state/models/ClientModel.h"
#include "state/models/quests/QuestAction.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

namespace {

/// The kinds of timed quest, from the commonest.
enum DelayType { Common = 3, Rare, Epic };

// Values are 3 for Common, 4 for Rare and 5 for Epic; Common and unknown values share the default
// colour.
NamedColor KindColor(int delayType)
{
    switch (delayType) {
    case Rare:
        return TextColor::QuestRare;
    case Epic:
        return TextColor::QuestEpic;
    default:
        return TextColor::QuestCommon;
    }
}

} // namespace

VELMOR_CONTROLLER(TimeLimitQuestText);
VELMOR_CONTROLLER(TimeLimitQuestCell);

// QuestRewards is only forward declared in the header, so the child is constructed here, where its
// full type is included.
TimeLimitQuestText::TimeLimitQuestText() : rewards(this, "rewards") {}

void TimeLimitQuestText::Show(const QuestAction& quest, const GiftPack& gift) const
{
    const QuestInfo& info = QuestInfo::Get(quest.QuestId());
    // This is how long the quest would take, not the time left; a negative duration shows as 0.
    timer.SetText(UIHelper::CountdownText(std::max(quest.DelaySeconds(), 0)));
    questGiftType.SetSprite(UIHelper::GetTimeLimitQuestGiftIcon(quest.DelayType()));
    title.SetText(UIHelper::Colored(info.Name, KindColor(quest.DelayType())));
    description.SetText(info.Des);
    rewards->ShowPack(gift);
}

TimeLimitQuestCell::TimeLimitQuestCell() : text(this, "text") {}

void TimeLimitQuestCell::Show(int index, const QuestAction& quest, const GiftPack& gift, std::int64_t busyUntil)
{
    Index = index;
    QuestId = quest.QuestId();
    text->Show(quest, gift);
    // Must be set before RefreshTimer, which would otherwise use the end time of the quest shown
    // before.
    finishedAt = busyUntil;
    RefreshTimer();
}

void TimeLimitQuestCell::RefreshTimer()
{
    // An end at 500 with the server at 405 leaves 95 seconds: the box shows and the button hides.
    // At 0 or below they swap, and the label keeps its last text, hidden with the box.
    const std::int64_t remaining = finishedAt - GameFlow::Instance().Client().ServerNow();
    isRunningTimer = remaining > 0;
    ObjDoQuest.SetActive(!isRunningTimer);
    runningBox.SetActive(isRunningTimer);
    if (isRunningTimer)
        runningTimer.SetText(UIHelper::CountdownText(remaining));
}

void TimeLimitQuestCell::OnUpdate()
{
    if (!isRunningTimer)
        return;
    // The local clock only sets the pace; the time left comes from the server's clock. Going from
    // 12.3 to 12.9 does nothing, while reaching 13.0 redraws.
    if (const std::int64_t second = FloorToInt(Time::Now()); second != preSec) {
        preSec = second;
        RefreshTimer();
    }
}

} // namespace velmor
