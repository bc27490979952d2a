/*
 * Keeps a quest tab's rows in step with one quest line. `OnSwitch` registers the tab for window
 * refreshes while it is active; each refresh compares the line's version with the one last drawn
 * and reloads on a difference. `Reload` lets the subclass collect rows and draw its extras before
 * the table is redrawn. Claims go to the server and reload on success.
 */
#include "features/events/quests/QuestTab.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/tables/quests/QuestInfo.h"
#include "engine/core/Time.h"
#include "features/events/quests/QuestUI.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

#include <algorithm>

namespace velmor {

const ClientModel& QuestTab::Client()
{
    return GameFlow::Instance().Client();
}

const QuestLineModel& QuestTab::Line() const
{
    return Client().Activity().QuestLines().Line(LineId());
}

std::vector<Ref<QuestAction>> QuestTab::KnownQuests(const QuestLineModel& line) const
{
    std::vector<Ref<QuestAction>> quests;
    // A quest that the tables lack has neither a text nor a claim.
    for (const auto& [group, quest] : line.ActiveGroups())
        if (QuestInfo::Contains(quest->QuestId()))
            quests.push_back(quest);
    return quests;
}

void QuestTab::CollectSorted(const QuestLineModel& line, bool (*before)(const QuestAction&, const QuestAction&))
{
    listQuestActions = KnownQuests(line);
    // Stable, so quests that `before` ranks as equal keep the order of the line's active groups.
    std::ranges::stable_sort(listQuestActions,
                             [before](const Ref<QuestAction>& a, const Ref<QuestAction>& b) { return before(*a, *b); });
}

Ref<QuestAction> QuestTab::QuestAt(int row) const
{
    // Callers must allow for null: the list may have shrunk since the row number was taken.
    if (row < 0 || row >= RowCount())
        return nullptr;
    return listQuestActions[static_cast<std::size_t>(row)];
}

void QuestTab::ClaimQuest(int questId)
{
    const QuestInfo* info = QuestInfo::Find(questId);
    if (!info)
        return;
    GameFlow::Instance().NET_GetQuestReward(info->Line, info->Group, questId, Owned([this, questId](bool success) {
                                                // A refused claim leaves the rows as they are.
                                                if (!success)
                                                    return;
                                                Window().ShowGiftRewards(questId);
                                                Reload();
                                                OnClaimed(questId);
                                            }));
}

void QuestTab::OnSwitch(bool active)
{
    m_tableView.SetActive(active);
    // Switched on again on the return from a dialog above: listen once.
    questUI->UnregisterRefreshListener(*this);
    if (!active)
        return;
    questUI->RegisterRefreshListener(*this);
    // A tab filled before only catches up on a changed version or second; one never filled, or
    // cleaned since, loads in full.
    if (filled)
        OnRefreshUI(*questUI);
    else
        Reload();
}

void QuestTab::Reload()
{
    filled = true;
    const QuestLineModel& line = Line();
    listQuestActions.clear();
    CollectRows(line);
    // Stored after collecting, so that the default `ShouldReload` stays false until the line's
    // version changes.
    versionQuests = line.Version();
    // When the extras replace the table, neither the table nor the per-second step runs here.
    if (!ShowExtras())
        return;
    m_tableView.ReloadData();
    // Records the second just drawn, so a refresh within it does not run `OnSecond` again.
    prevSec = FloorToInt(Time::Now());
    OnSecond();
}

void QuestTab::Clean()
{
    // Makes the next `OnSwitch(true)` take the full reload instead of the catch-up.
    filled = false;
    listQuestActions.clear();
    versionQuests = 0;
    m_tableView.ReloadData();
}

bool QuestTab::ShouldReload()
{
    return versionQuests != Line().Version();
}

void QuestTab::OnRefreshUI(UIController&)
{
    if (ShouldReload())
        Reload();
    // Refreshes may come many times a second. At 12.9 the floor is still 12 and nothing runs; at
    // 13.0 `OnSecond` runs once.
    if (const std::int64_t second = FloorToInt(Time::Now()); second != prevSec) {
        prevSec = second;
        OnSecond();
    }
}

} // namespace velmor
