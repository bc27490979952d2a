#pragma once

#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

class CombatReport;
class ScoutReportCell;

/// A combat report's row: attack or defence, its line and its time, and the buttons to read and to watch it.
class FightingReportCell final : public Controller {
public:
    void Show(int row, const CombatReport& combatReport);

    int Index = -1;
    Button buttonRead{this, "buttonRead"};
    Button buttonWatch{this, "buttonWatch"};

private:
    Node objAtk{this, "objAtk"};
    Node objDef{this, "objDef"};
    Label textDetail{this, "textDetail"};
    Label timer{this, "timer"};
};

/// Every battle and scout of the player, newest first, to read, to watch, and to avenge.
class FightingReportsUI final : public DialogController {
public:
    void ShowReports();
    /// With `visible` only the rows on screen are drawn again, and the list stays where it was scrolled.
    void Refresh(bool visible);

private:
    struct ReportData {
        int Id = 0;
        int64_t CreateAt = 0;
        bool IsScout = false;
    };

    void OnUIRefresh() override;
    void FillRow(int row);
    void ShowReport(int index);
    void PlayReport(int index);
    void ShowScoutReport(int index);

    TableView table{this, "table"};
    Template<FightingReportCell> combatRow{this, "combatRow"};
    Template<ScoutReportCell> scoutRow{this, "scoutRow"};
    std::vector<ReportData> reports;
    ChangeWatch versionBattle;
};

} // namespace velmor
