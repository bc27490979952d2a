/*
 * Fills the shared quest tab with the main line's sorted quests and ties one toggle to a stored
 * per-user setting. ShowExtras loads the toggle from that setting, and ToggleQuestSuggestion
 * writes each change back.
 */
#include "features/events/quests/QuestTabMain.h"

#include "app/GameFlow.h"
#include "data/tables/quests/QuestInfo.h"
#include "engine/Services.h"
#include "features/events/quests/MainQuestCell.h"
#include "features/events/quests/QuestUI.h"
#include "state/local/QuestSuggestion.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/rules/quests/QuestOrder.h"

#include <algorithm>

namespace velmor {

namespace {

// Built anew on each call, so a read or write uses the id of the user in play at that moment.
QuestSuggestion Suggestion()
{
    return {Services::Current().Preferences(), GameFlow::Instance().Client().IndexModel().UserId()};
}

} // namespace

VELMOR_CONTROLLER(QuestTabMain);

void QuestTabMain::OnCreate()
{
    BindRows<MainQuestCell>([this](MainQuestCell& cell, int row) {
        cell.Show(row, *QuestAt(row));
        // The id is read from the cell at the click, so the claim goes to the quest the cell shows
        // then.
        cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { ClaimQuest(cell.QuestId); }));
    });
    suggestQuest.OnChanged().Add(Owned(&QuestTabMain::ToggleQuestSuggestion));
}

int QuestTabMain::LineId() const
{
    return QuestLineId::Main;
}

void QuestTabMain::CollectRows(const QuestLineModel& line)
{
    CollectSorted(line, DataHelper::MainQuestBefore);
}

// The toggle is set silently so that loading the stored value does not run ToggleQuestSuggestion
// and save it again.
bool QuestTabMain::ShowExtras()
{
    // What the player chose last, for the home screen's hints follow it.
    suggestQuest.SetOnSilently(Suggestion().IsShowQuestSuggestion());
    return true;
}

void QuestTabMain::ToggleQuestSuggestion(bool on)
{
    Suggestion().SetShowQuestSuggestion(on);
}

} // namespace velmor
