/*
 * Drives the rival screen: a list of rivals, four to a table row, and a panel with the newest
 * fight or scouting. Next, Prev and FocusOn ask the server for rivals and hand the outcome to
 * RefreshList, which also sets the anchors that the next page request starts from. A tap leads
 * through ShowOpponentDetail and DoAttack to the battle result, and leaving that result centres
 * the list on the rival fought. The report panel follows the battle model's version, independently
 * of the list.
 */
#include "features/battle/attack/FightingUI.h"

#include "app/GameFlow.h"
#include "data/VelmorSettings.h"
#include "data/tables/world/KingdomInfo.h"
#include "features/battle/attack/BattleRewardUI.h"
#include "features/battle/attack/FightingOpponentCell.h"
#include "features/battle/attack/FindOpponentUI.h"
#include "features/battle/attack/OpenBattleReward.h"
#include "features/battle/attack/OpponentInfoUI.h"
#include "features/battle/forces/SetupAttackUI.h"
#include "features/battle/forces/SetupDefenseUI.h"
#include "features/battle/playback/CombatReportText.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/battle/scout/ScoutText.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/social/SocialResponses.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

using Opponents = FightingUI::Opponents;

void RemoveUser(Opponents& list, const std::string& userId)
{
    // A page can bring a rival who is already listed. The old entry goes before the new one is
    // added, so nobody appears twice.
    std::erase_if(list, [&userId](const Ref<IndexModel>& listed) { return listed->UserId() == userId; });
}

template <class Report>
const Report* Newest(const SyncMapModel<Report>& reports)
{
    // Stays null when there are no reports. Of two with the same time the first one met is kept,
    // as the comparison is strict.
    const Report* newest = nullptr;
    for (const auto& [id, report] : reports) {
        if (!newest || report->CreateAt() > newest->CreateAt())
            newest = report.Get();
    }
    return newest;
}

int MapOfKingdom(int kingdomId)
{
    const KingdomInfo* kingdom = KingdomInfo::Find(kingdomId);
    // A kingdom missing from the table gives map 0.
    return kingdom ? kingdom->Map : 0;
}

} // namespace

VELMOR_CONTROLLER(FightingUI);

void FightingUI::OnCreate()
{
    // Both callbacks read listOpponents at the moment the table calls them, so the list must be
    // changed before ReloadData.
    table.SetSource(*this, {.rowCount =
                                [this] {
                                    const auto count = static_cast<int>(listOpponents.size());
                                    // Rounded up: 9 rivals give (9 + 3) / 4 = 3 rows, 8 give 11 /
                                    // 4 = 2, and an empty list gives 0.
                                    return (count + FightingOpponentRow::CELLS_PER_ROW - 1) /
                                           FightingOpponentRow::CELLS_PER_ROW;
                                },
                            .fillRow =
                                [this](int row) {
                                    FightingOpponentRow& cells = table.Dequeue<FightingOpponentRow>();
                                    Opponents rowData;
                                    for (int column = 0; column < FightingOpponentRow::CELLS_PER_ROW; ++column) {
                                        const auto index =
                                            static_cast<std::size_t>(row * FightingOpponentRow::CELLS_PER_ROW + column);
                                        // The last row may be short: with 9 rivals, row 2 covers
                                        // indexes 8 to 11 and takes just 8. ShowOpponents empties
                                        // the cells left over.
                                        if (index < listOpponents.size())
                                            rowData.push_back(listOpponents[index]);
                                    }
                                    cells.ShowOpponents(row, rowData, Owned(&FightingUI::ShowOpponentInfo));
                                }});
}

void FightingUI::ShowFighting(Opponents opponents, Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    Refresh();
    RefreshList(std::move(opponents));
}

void FightingUI::RefreshList(Opponents opponents)
{
    listOpponents = std::move(opponents);
    // Taken after the move, so the anchors belong to the new list. An empty list has no ends, and
    // the player's own id stands in for both.
    upperAnchor = listOpponents.empty() ? PlayerId() : listOpponents.front()->UserId();
    lowerAnchor = listOpponents.empty() ? PlayerId() : listOpponents.back()->UserId();
    table.ReloadData();
}

void FightingUI::Refresh()
{
    const BattleModel& battle = Client().BattleData();
    // Notes the version being drawn, so that OnUIRefresh redraws on a later one. The returned
    // answer isn't needed here.
    versionBattle.Changed(battle.Version());
    objNotifyForces.SetActive(DataHelper::CheckNotofyForcesWithFullSoldier(battle.DefenseInfo(), Client()) != 0);

    const CombatReport* combat = Newest(battle.CombatReports());
    const ScoutReport* scout = Newest(battle.ScoutReports());
    objReportNone.SetActive(!combat && !scout);
    objLatestReport.SetActive(combat || scout);
    if (!combat && !scout)
        return;
    // A tie goes to the fight.
    const bool showScout = scout && (!combat || combat->CreateAt() < scout->CreateAt());
    std::int64_t time = 0;
    // The else branch may use combat unchecked: without a fight there must be a scouting, and
    // showScout is then true. A fight at 100 and a scouting at 101 show the scouting.
    if (showScout) {
        reportTypeAtk.SetActive(false);
        reportTypeDef.SetActive(false);
        reportTypeScout.SetActive(true);
        UIHelper::SetScoutReport(reportText, *scout);
        time = scout->CreateAt();
    } else {
        // A fight that the player didn't start counts as a defence.
        const bool isAttack = combat->AttackerId() == PlayerId();
        reportTypeAtk.SetActive(isAttack);
        reportTypeDef.SetActive(!isAttack);
        reportTypeScout.SetActive(false);
        UIHelper::SetCombatReport(reportText, *combat, isAttack);
        time = combat->CreateAt();
    }
    reportTime.SetText(UIHelper::LocalTime(time).ToString(DateFormat::StampTwoLines));
}

int FightingUI::PageSize() const
{
    return VelmorSettings::PVPOpponentsPerPage();
}

std::string FightingUI::PlayerId()
{
    return Client().IndexModel().UserId();
}

void FightingUI::Next()
{
    // Asks for a page of rivals after the last one listed and none before it.
    GameFlow::Instance().NET_FetchOpponents(
        lowerAnchor, 0, PageSize(), false, true, Owned([this](const FetchOpponentsResponse& reply) {
            // A failed request or the end of the ranking leaves the list and its anchors as they
            // are.
            if (!reply.Success() || reply.Opponents.empty())
                return;
            Opponents list = listOpponents;
            for (const Ref<IndexModel>& opponent : reply.Opponents) {
                RemoveUser(list, opponent->UserId());
                list.push_back(opponent);
            }
            // A negative setting becomes 0 before the cast, which would otherwise make it a huge
            // size.
            const auto page = static_cast<std::size_t>(std::max(PageSize(), 0));
            // The surplus leaves from the top: with a page of 10, a full list and 4 newcomers, 14
            // entries lose their first 4. The size check keeps the subtraction from going before
            // begin().
            if (list.size() > page)
                list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(page));
            RefreshList(std::move(list));
        }));
}

void FightingUI::Prev()
{
    GameFlow::Instance().NET_FetchOpponents(
        upperAnchor, PageSize(), 0, false, true, Owned([this](const FetchOpponentsResponse& reply) {
            if (!reply.Success() || reply.Opponents.empty())
                return;
            Opponents list = listOpponents;
            // Read backwards because each rival goes to the front: a reply of A, B puts in B and
            // then A, so the list starts with A, B.
            for (auto opponent = reply.Opponents.rbegin(); opponent != reply.Opponents.rend(); ++opponent) {
                RemoveUser(list, (*opponent)->UserId());
                list.insert(list.begin(), *opponent);
            }
            const auto page = static_cast<std::size_t>(std::max(PageSize(), 0));
            // Here the surplus leaves from the bottom, the end away from the newcomers.
            if (list.size() > page)
                list.resize(page);
            RefreshList(std::move(list));
        }));
}

void FightingUI::FocusOn(const std::string& pivotId)
{
    // The reply replaces the whole list, where Next and Prev merge theirs into it.
    GameFlow::Instance().NET_FetchOpponentsFocus(pivotId, Owned([this](const Opponents& list) { RefreshList(list); }));
}

void FightingUI::SearchOpponent()
{
    OpenDialog<FindOpponentUI>("UI/FindOpponentUI", Owned([this](FindOpponentUI& search) {
                                   search.Show(Owned([this, &search](const std::string& userId) {
                                       GameFlow::Instance().NET_FetchOpponentInfo(
                                           userId, search.Owned([this, &search](const FetchOppInfoResponse& reply) {
                                               // When nobody is found the search stays open for
                                               // another id. Closing the found rival's dialog
                                               // closes the search as well.
                                               if (reply.Success() && reply.Opponent)
                                                   ShowOpponentDetail(reply.Opponent,
                                                                      search.Owned([&search] { search.Close(); }));
                                           }));
                                   }));
                               }));
}

void FightingUI::SetupDefense()
{
    OpenDialog<SetupDefenseUI>("UI/SetupDefenseUI", Owned([](SetupDefenseUI& setup) {
                                   setup.ShowDefense(setup.Owned([&setup](const ArmyForceParams& force) {
                                       GameFlow::Instance().NET_BoPhong(force, setup.Owned([&setup](bool success) {
                                           // On a failure the dialog stays open, so the player can
                                           // try again.
                                           if (success)
                                               setup.Close();
                                       }));
                                   }));
                               }));
}

void FightingUI::ShowBattleHistory()
{
    OpenFightingReports();
}

void FightingUI::ShowOpponentInfo(const FightingOpponentCell& cell)
{
    const int index = cell.Index();
    // The cell got its index when it was filled, and the list may have become shorter since. A
    // cell never filled has -1.
    if (index < 0 || static_cast<std::size_t>(index) >= listOpponents.size())
        return;
    const Ref<IndexModel> opponent = listOpponents[static_cast<std::size_t>(index)];
    // The player's own entry opens nothing.
    if (opponent->UserId() != PlayerId())
        ShowOpponentDetail(opponent, {});
}

void FightingUI::ShowOpponentDetail(Ref<IndexModel> opponent, Callback<> cb)
{
    const auto fill = [this, opponent](OpponentInfoUI& info) {
        info.Show(opponent, Owned([this, opponent, &info] {
                      // The base count is read at the tap on attack, not when the dialog opens.
                      DoAttack(opponent->UserId(), MapOfKingdom(opponent->KingdomId()),
                               Client().BattleData().TroopSize(), info);
                  }));
    };
    OpenDialog<OpponentInfoUI>("UI/OpponentInfoUI", Owned(fill), std::move(cb));
}

void FightingUI::DoAttack(const std::string& opponentId, int mapId, int numBases, UIController& objUI)
{
    // Weak, because the info dialog may be gone when the reply arrives. The cast of a null pointer
    // gives null, and the release is skipped.
    const Weak<UIController> info(&objUI);
    const auto fill = [this, opponentId, mapId, numBases, info](SetupAttackUI& setup) {
        setup.ShowAttack(mapId, numBases, setup.Owned([this, opponentId, info, &setup](const ArmyForceParams& force) {
            GameFlow::Instance().NET_PVP(
                opponentId, force, 0, setup.Owned([this, opponentId, info, &setup](const PvPResponse& reply) {
                    // Without a script the setup stays open and the list is left alone.
                    if (!reply.Success() || !reply.Script)
                        return;
                    setup.Release();
                    // The info dialog goes without its close, so a search under it stays.
                    if (const auto dialog = dynamic_cast<DialogController*>(info.Get()))
                        dialog->Release();
                    const auto recentre = [this, opponentId](BattleRewardUI& result) {
                        FocusOn(opponentId);
                        result.Release();
                    };
                    const auto report = [this, opponentId, script = reply.Script](BattleRewardUI& result) {
                        // The result waits beneath the report, and leaving the report then does
                        // the same two steps as the result's close button.
                        OpenBattleReport(false, script, false, Owned([this, opponentId, &result] {
                                             FocusOn(opponentId);
                                             result.Release();
                                         }));
                    };
                    OpenBattleReward(reply.Script, Owned(report), Owned(recentre));
                }));
        }));
    };
    OpenDialog<SetupAttackUI>("UI/SetupAttackUI", Owned(fill));
}

Weak<FightingOpponentCell> FightingUI::GetOpponentCell(int index) const
{
    // Index 6 is row 1, column 2. A row out of view has no node to look in.
    const Node row = table.CellAt(index / FightingOpponentRow::CELLS_PER_ROW);
    if (!row)
        return nullptr;
    return &row.Get<FightingOpponentRow>().Cell(index % FightingOpponentRow::CELLS_PER_ROW);
}

void FightingUI::OnUIActive()
{
    table.SetActive(true);
}

void FightingUI::OnUIRefresh()
{
    // Redraws the report panel and the defence badge; the rivals change through RefreshList.
    if (versionBattle.Changed(Client().BattleData().Version()))
        Refresh();
}

void FightingUI::OnUIRemoved()
{
    versionBattle.Reset();
    listOpponents.clear();
    // Reloaded after the clear, so the table drops to 0 rows and holds none of the former rivals.
    table.ReloadData();
}

} // namespace velmor
