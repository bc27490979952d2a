/*
 * Lists a war's log and opens the report or replay of a fight in it. ShowLogs copies and sorts the
 * entries and reloads the table, whose rows FillRow draws and binds. A click goes to PullFight,
 * which finds the entry by the row's Index, asks the source for the script and hands the reply on.
 * The sources are borrowed, so their lifetime is tested before a request and on each refresh.
 */
#include "features/war/panels/GuildWarLogsUI.h"

#include "features/battle/playback/OpenBattleReport.h"
#include "framework/sync/SyncMapModel.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/war/LMCLog.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/LMCLogText.h"

#include <algorithm>

namespace velmor {
namespace {

// Either side's text can mark an item, so both are tested; such an entry gets neither report nor
// replay button.
bool IsItemUse(const LMCLog& logData)
{
    return logData.AtkText() == LMCLog::ItemUsed || logData.DefText() == LMCLog::ItemSuffered;
}

} // namespace

VELMOR_CONTROLLER(GuildWarLogRow);
VELMOR_CONTROLLER(GuildWarLogsUI);

// Defined here because the header only forward-declares LMCLogText.
GuildWarLogRow::GuildWarLogRow() : logText(this, "logText") {}

void GuildWarLogRow::Show(int index, const LMCLog& logData, int myGuildId, const LMCLogDataSource& logSource)
{
    Index = index;
    logText->Show(logData, myGuildId, logSource);
    const bool fight = !IsItemUse(logData);
    objReport.SetActive(fight);
    objReplay.SetActive(fight);
}

void GuildWarLogsUI::OnCreate()
{
    // Bound once: the callbacks read logsData when they run, so a later ShowLogs needs only
    // ReloadData.
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(logsData.size()); },
                                  .fillRow = [this](int row) { FillRow(row); }});
}

void GuildWarLogsUI::OnUIActive()
{
    m_tableView.SetActive(true);
}

void GuildWarLogsUI::OnUIDeactive()
{
    m_tableView.SetActive(false);
}

void GuildWarLogsUI::OnUIRefresh()
{
    // The test on `dataSource` keeps a window that ShowLogs has not filled yet from closing.
    if (dataSource && sourceLife.expired())
        Close();
}

void GuildWarLogsUI::ShowLogs(int battleId, GuildWarLogsDataSource& source, const LMCLogDataSource& wording,
                              const SyncMapModel<LMCLog>& logs, bool hideTileId, Lifetime life)
{
    hideLogTileId = hideTileId;
    dataSource = &source;
    logSource = &wording;
    sourceLife = std::move(life);
    guildId = source.TeamId();
    roomId = battleId;
    // A snapshot: entries that arrive later wait for the next opening.
    logsData.clear();
    logsData.reserve(static_cast<size_t>(logs.Count()));
    for (const auto& [id, entry] : logs)
        logsData.push_back(entry);
    // Ids 4, 9, 7 become 9, 7, 4. The sort precedes ReloadData, since rows find their entries by
    // position.
    std::ranges::sort(logsData, std::greater(), [](const Ref<LMCLog>& entry) { return entry->Id(); });
    emptyNote.SetActive(logsData.empty());
    m_tableView.ReloadData();
}

void GuildWarLogsUI::FillRow(int row)
{
    GuildWarLogRow& cell = m_tableView.Dequeue(hideLogTileId ? rowWithoutTile : rowWithTile);
    cell.Show(row, *logsData.at(static_cast<size_t>(row)), guildId, *logSource);
    // The handlers capture the row and not the entry, so the row's Index at the time of the click
    // decides which fight is fetched.
    cell.objReport.OnClick().Set(Owned([this, &cell] { ShowReport(cell); }));
    cell.objReplay.OnClick().Set(Owned([this, &cell] { PlayReport(cell); }));
}

void GuildWarLogsUI::PullFight(const GuildWarLogRow& cell, void (*then)(bool isDefender, Ref<FightingScript> script))
{
    // The index is tested as well as the source, because it comes from the row and logsData may
    // have been refilled since.
    if (!dataSource || sourceLife.expired() || cell.Index < 0 || cell.Index >= static_cast<int>(logsData.size()))
        return;
    const LMCLog& entry = *logsData[static_cast<size_t>(cell.Index)];
    // A viewer whose guild did not attack counts as the defender: with guildId 5 and AtkGuild 8,
    // DefScriptId is requested.
    const bool isDefender = guildId != entry.AtkGuild();
    const int scriptId = isDefender ? entry.DefScriptId() : entry.AtkSriptId();
    // Captured by value, since the reply may arrive after PullFight has returned.
    dataSource->PullScript(scriptId, roomId, Owned([isDefender, then](Ref<FightingScript> script) {
                               // A failed request has shown its error.
                               if (script)
                                   then(isDefender, std::move(script));
                           }));
}

void GuildWarLogsUI::ShowReport(const GuildWarLogRow& cell)
{
    // Without captures the lambda converts to the plain function pointer that PullFight takes.
    PullFight(cell, [](bool isDefender, Ref<FightingScript> script) {
        OpenBattleReport(isDefender, std::move(script), false, {});
    });
}

void GuildWarLogsUI::PlayReport(const GuildWarLogRow& cell)
{
    PullFight(cell, &OpenBattleReplay);
}

} // namespace velmor
