/*
 * Merges the player's combat and scout reports into one list, newest first, and opens the row that
 * is clicked. The merged list keeps just ids, times and a kind flag, and the reports themselves
 * are looked up in the battle model when a row is filled or clicked. Reading or watching a battle
 * first pulls its script, and both paths can end in the same revenge attack, which is checked
 * again when the player chooses it.
 */
#include "features/battle/playback/FightingReportsUI.h"

#include "app/GameFlow.h"
#include "data/tables/world/KingdomInfo.h"
#include "features/battle/playback/CombatReportText.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/battle/playback/WatchBattle.h"
#include "features/battle/scout/OpenScoutReport.h"
#include "features/battle/scout/ScoutEnemyReportUI.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/fight/FightingScript.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

namespace {

BattleModel& Battles()
{
    return GameFlow::Instance().Client().BattleData();
}

bool IsOwnUserId(const std::string& userId)
{
    return GameFlow::Instance().Client().IndexModel().UserId() == userId;
}

/// Fetches the battle of a combat report; `then` gets it, whether the player defended, and the report.
template <class Then>
void PullScript(const Owner& owner, int id, Then then)
{
    // The callback carries this Ref along, so `then` gets the report that was clicked without a
    // second lookup in the model.
    const Ref<CombatReport> report = Battles().CombatReports()[id];
    GameFlow::Instance().NET_PullFightingScript(
        id, report->AttackerId(), owner.Owned([report, then](Ref<FightingScript> script) {
            // An answer without a script opens nothing. The side is judged by the script's
            // defender id, so a player who does not match it gets the attacker's view.
            if (script)
                then(IsOwnUserId(script->DefenderInfo().UserId()), script, *report);
        }));
}

/// Revenge is still open on that report: it is read afresh, since a revenge elsewhere may have closed it.
bool MayAvenge(int reportId)
{
    const BattleModel& battles = Battles();
    // A true IsRevenged() is what counts as open here. Contains comes first, so a report that has
    // left the model answers false without being looked up.
    return battles.CombatReports().Contains(reportId) && battles.CombatReports()[reportId]->IsRevenged();
}

/// The attack on the attacker, on its own kingdom's map.
void AvengeOn(const FightingScript& script, int reportId)
{
    // PlayReport asks once before its fade starts, and this check covers the time the fade took.
    // On the way from ShowReport it is the only check in this file.
    if (!MayAvenge(reportId))
        return;
    const KingdomInfo* kingdom = KingdomInfo::Find(script.AttakerInfo().KingdomId());
    // An attacker whose kingdom has no row in the table is met on map 1.
    DoRevenge(script.AttakerInfo().UserId(), kingdom ? kingdom->Map : 1, Battles().TroopSize(), script.Id());
}

} // namespace

VELMOR_CONTROLLER(FightingReportCell);
VELMOR_CONTROLLER(FightingReportsUI);

void FightingReportCell::Show(int row, const CombatReport& combatReport)
{
    // The click handlers read this later, so it has to follow the cell each time it is filled for
    // another row.
    Index = row;
    const bool isAttack = IsOwnUserId(combatReport.AttackerId());
    objAtk.SetActive(isAttack);
    objDef.SetActive(!isAttack);
    UIHelper::SetCombatReport(textDetail, combatReport, isAttack);
    timer.SetText(UIHelper::LocalTime(combatReport.CreateAt()).ToString(DateFormat::StampTwoLines));
}

void FightingReportsUI::ShowReports()
{
    // Both lambdas read the member list at the time of the call, so Refresh can rebuild it without
    // setting the source again.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(reports.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
    Refresh(false);
}

void FightingReportsUI::Refresh(bool visible)
{
    const BattleModel& battles = Battles();
    // The result is not needed; the call notes the version drawn now, so that OnUIRefresh does not
    // rebuild the same list.
    versionBattle.Changed(battles.Version());
    reports.clear();
    for (const auto& [id, report] : battles.CombatReports())
        reports.push_back({report->Id(), report->CreateAt(), false});
    for (const auto& [id, report] : battles.ScoutReports())
        reports.push_back({report->Id(), report->CreateAt(), true});
    // Reports of the same time keep the order they were added in, combat before scout: combat 100,
    // combat 200 and scout 100 become combat 200, combat 100, scout 100.
    std::ranges::stable_sort(reports, std::greater{}, &ReportData::CreateAt);
    // A reload keeps the scroll position where it can, and takes in a report that came since.
    table.ReloadData();
    if (!visible)
        table.SetScrollOffset(0);
}

void FightingReportsUI::OnUIRefresh()
{
    if (versionBattle.Changed(Battles().Version()))
        Refresh(true);
}

void FightingReportsUI::FillRow(int row)
{
    // IsScout decides which collection the Id is looked up in and which template the cell comes
    // from.
    const ReportData& data = reports.at(static_cast<size_t>(row));
    const BattleModel& battles = Battles();
    if (data.IsScout) {
        ScoutReportCell& cell = table.Dequeue(scoutRow);
        cell.Show(row, *battles.ScoutReports()[data.Id]);
        // The handler takes the row from the cell at the click rather than from `row`: a cell
        // filled for row 2 and later for row 9 opens row 9.
        cell.buttonOpen.OnClick().Set(Owned([this, &cell] { ShowScoutReport(cell.Index); }));
        return;
    }
    FightingReportCell& cell = table.Dequeue(combatRow);
    cell.Show(row, *battles.CombatReports()[data.Id]);
    cell.buttonRead.OnClick().Set(Owned([this, &cell] { ShowReport(cell.Index); }));
    cell.buttonWatch.OnClick().Set(Owned([this, &cell] { PlayReport(cell.Index); }));
}

void FightingReportsUI::ShowReport(int index)
{
    PullScript(*this, reports.at(static_cast<size_t>(index)).Id,
               [](bool isDefender, const Ref<FightingScript>& script, const CombatReport& report) {
                   // The id is copied out because the revenge callback runs later, when the
                   // `report` reference need no longer be valid.
                   const int reportId = report.Id();
                   OpenBattleReport(isDefender, script, report.IsRevenged(), {},
                                    GameUI::Instance().Owned([script, reportId] { AvengeOn(*script, reportId); }));
               });
}

void FightingReportsUI::PlayReport(int index)
{
    PullScript(*this, reports.at(static_cast<size_t>(index)).Id,
               [](bool isDefender, const Ref<FightingScript>& script, const CombatReport& report) {
                   const int reportId = report.Id();
                   WatchBattle(isDefender, script, report.IsRevenged(),
                               GameUI::Instance().Owned([script, reportId](ReleaseList releaseUIs) {
                                   // Asked before anything is released, so a revenge that has
                                   // closed meanwhile leaves the playback on screen.
                                   if (!MayAvenge(reportId))
                                       return;
                                   // ShowPlayback adds the battle screen last. With dialogs A and
                                   // B open the list arrives as A, B, battle; the battle is taken
                                   // off the end and A, B go on to ExitBattle as its dialogs.
                                   const Weak<UIController> battleUI = releaseUIs.back();
                                   releaseUIs.pop_back();
                                   ExitBattle(
                                       battleUI, std::move(releaseUIs),
                                       GameUI::Instance().Owned([script, reportId] { AvengeOn(*script, reportId); }));
                               }));
               });
}

void FightingReportsUI::ShowScoutReport(int index)
{
    const int id = reports.at(static_cast<size_t>(index)).Id;
    // A scout report that has left the model since the row was drawn opens nothing.
    if (Battles().ScoutReports().Contains(id))
        OpenScoutReport(Battles().ScoutReports()[id]);
}

void OpenFightingReports(Callback<> onClose)
{
    OpenDialog<FightingReportsUI>("UI/FightingReportsUI",
                                  GameUI::Instance().Owned([](FightingReportsUI& ui) { ui.ShowReports(); }),
                                  std::move(onClose));
}

} // namespace velmor
