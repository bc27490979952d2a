#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class FightingScript;
class GuildWarLogsDataSource;
class LMCLog;
class LMCLogDataSource;
class LMCLogText;
template <class T>
class SyncMapModel;

/// A row of the war log: the entry's line, and for a fight its report and its replay.
class GuildWarLogRow final : public Controller {
public:
    GuildWarLogRow();
    void Show(int index, const LMCLog& logData, int myGuildId, const LMCLogDataSource& logSource);

    int Index = 0;
    Button objReport{this, "objReport"};
    Button objReplay{this, "objReplay"};

private:
    Child<LMCLogText> logText;
};

/// A war's log as it stood when the window opened, newest first. It knows the war only through its two sources.
class GuildWarLogsUI final : public DialogController {
public:
    /// The sources are the opener's, and the window closes once `sourceLife` ends.
    void ShowLogs(int battleId, GuildWarLogsDataSource& source, const LMCLogDataSource& wording,
                  const SyncMapModel<LMCLog>& logs, bool hideTileId, Lifetime sourceLife);

    void ShowReport(const GuildWarLogRow& cell);
    void PlayReport(const GuildWarLogRow& cell);

private:
    void OnCreate() override;
    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRefresh() override;
    void FillRow(int row);
    /// Fetches the row's fight and hands it on with whether the viewer defended.
    void PullFight(const GuildWarLogRow& cell, void (*then)(bool isDefender, Ref<FightingScript> script));

    TableView m_tableView{this, "m_tableView"};
    Template<GuildWarLogRow> rowWithTile{this, "rowWithTile"};
    Template<GuildWarLogRow> rowWithoutTile{this, "rowWithoutTile"};
    Node emptyNote{this, "emptyNote"};

    GuildWarLogsDataSource* dataSource = nullptr;
    const LMCLogDataSource* logSource = nullptr;
    Lifetime sourceLife;
    std::vector<Ref<LMCLog>> logsData;
    int guildId = 0;
    int roomId = 0;
    bool hideLogTileId = false;
};

} // namespace velmor
