/*
 * Runs the battle tab of the arena: a row of toggles picks the season's result or one round, and a
 * table lists that round's duels. The session model is the source; warriors and duels are held
 * here as shared references together with the version they were taken at, and are taken again when
 * it differs. OnRefreshUI compares versions and moves the clock, while a toggle leads through
 * OnTabChanged and SelectRound to a full reload. The row buttons find their duel by row index and
 * ask for confirmation before a request is sent.
 */
#include "features/arena/ArenaTabBattle.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/text/TextData.h"
#include "features/arena/ArenaDuelReportUI.h"
#include "features/arena/ArenaDuelRow.h"
#include "features/arena/ArenaUI.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/ConfirmCashUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

using TextData::getClientText;

namespace {

constexpr int ResultToggle = 0;
constexpr int VoteCost = 25;
constexpr int ArenaCoin = static_cast<int>(ResourceType::ArenaCoin);

const ArenaModel& Arena()
{
    return GameFlow::Instance().Client().BattleData().ArenaData();
}

// Toggle 0 is round 1, toggle 3 is round 4; the way back is the round less one.
int RoundOfToggle(int toggle)
{
    return toggle + 1;
}

} // namespace

VELMOR_CONTROLLER(ArenaTabBattle);

void ArenaTabBattle::OnCreate()
{
    for (int toggle = 0; toggle < toggles.Count(); ++toggle)
        toggles[toggle].OnChanged().Add(Owned([this, toggle](bool on) {
            // A toggle going off is ignored, so a switch is handled once, by the toggle that goes
            // on.
            if (on)
                OnTabChanged(toggle);
        }));
    // The table asks for its size and rows through these, so the duel list must be filled before a
    // reload.
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listSelectedArenaDuels.size()); },
                                  .fillRow = [this](int row) { FillRow(row); }});
}

void ArenaTabBattle::OnShown()
{
    // None holds before the first showing and after Clean; otherwise the tab chosen before is
    // kept.
    if (activeGroup == Group::None)
        ShowLatestResult();
    tabRound.SetActive(activeGroup == Group::Round);
    tabResult->GetNode().SetActive(activeGroup == Group::Result);
}

void ArenaTabBattle::OnHidden() {}

void ArenaTabBattle::Clean()
{
    selectedRoundId = 0;
    selectedRoundVersion = 0;
    selectedRound = nullptr;
    listSelectedArenaDuels.clear();
    hasDuelList = false;
    // -1 rather than 0, so that a list at version 0 still counts as changed.
    duelListVersion = -1;
    listWarriors.clear();
    listWarriorsVersion = -1;
    arenaSessionId = 0;
    latestRoundId = 0;
    activeGroup = Group::None;
    tabResult->Clean();
}

void ArenaTabBattle::ShowLatestResult()
{
    const ArenaSessionModel& session = ShownSession();
    if (session.Id() != arenaSessionId) {
        arenaSessionId = session.Id();
        // Comes before a toggle is selected, because the result and the rows look their warriors
        // up in this map.
        RebuildWarriors();
    }
    // Sets latestRoundId, which the next line needs.
    RefreshRunningRoundTimer();
    SelectToggle(latestRoundId - 1);
}

void ArenaTabBattle::SelectToggle(int toggle)
{
    // With no running round the toggle is -1 and nothing is selected.
    if (toggle < 0 || toggle >= toggles.Count())
        return;
    // A toggle that is on already has no change to report, so its handler is called directly.
    if (toggles[toggle].IsOn())
        OnTabChanged(toggle);
    else
        toggles[toggle].SetOn(true);
}

void ArenaTabBattle::OnTabChanged(int toggle)
{
    const bool result = toggle == ResultToggle;
    tabRound.SetActive(!result);
    tabResult->GetNode().SetActive(result);
    if (result) {
        activeGroup = Group::Result;
        selectedRoundId = ArenaRound::Finished;
        tabResult->Refresh(ShownSession(), listWarriors, Arena());
    } else {
        activeGroup = Group::Round;
        SelectRound(RoundOfToggle(toggle));
    }
    // Last, since the badges depend on the round selected above.
    RefreshRoundsStatus();
}

void ArenaTabBattle::SelectRound(int roundId)
{
    selectedRoundId = roundId;
    selectedRound = ShownSession().GetRound(roundId);
    hasDuelList = false;
    // Filling the list here records the version, so the refresh below finds it current and only
    // reloads the table.
    RebuildDuels();
    RefreshCurrentRound(true);
}

void ArenaTabBattle::RebuildDuels()
{
    listSelectedArenaDuels.clear();
    hasDuelList = selectedRound != nullptr;
    // Remembered with the list to tell later whether it is stale; -1 goes with a round that does
    // not exist and an empty list.
    duelListVersion = selectedRound ? selectedRound->Version() : -1;
    if (!selectedRound)
        return;
    listSelectedArenaDuels.reserve(static_cast<size_t>(selectedRound->Count()));
    // The order here fixes the row numbers by which DuelOf finds a duel.
    for (const auto& [id, duel] : *selectedRound)
        listSelectedArenaDuels.push_back(duel);
}

void ArenaTabBattle::RebuildWarriors()
{
    const auto& warriors = ShownSession().ListWarriors();
    listWarriors.clear();
    for (const auto& [id, warrior] : warriors)
        listWarriors.emplace(warrior->UserId(), warrior);
    listWarriorsVersion = warriors.Version();
}

void ArenaTabBattle::RefreshCurrentRound(bool reload)
{
    // Asked for again, as the session may hold another object for the round by now.
    selectedRound = ShownSession().GetRound(selectedRoundId);
    // A missing round is stored as 0, the same value that OnRefreshUI compares with.
    selectedRoundVersion = selectedRound ? selectedRound->Version() : 0;
    if (!hasDuelList || !selectedRound || selectedRound->Count() != static_cast<int>(listSelectedArenaDuels.size()) ||
        selectedRound->Version() != duelListVersion)
        RebuildDuels();
    const auto& warriors = ShownSession().ListWarriors();
    if (static_cast<int>(listWarriors.size()) != warriors.Count() || listWarriorsVersion != warriors.Version())
        RebuildWarriors();
    // A newly chosen round needs a full reload; an update of the same round only redraws the rows
    // in view.
    if (reload)
        m_tableView.ReloadData();
    else
        m_tableView.RefreshVisibleRows();
}

void ArenaTabBattle::RefreshRoundsStatus()
{
    const int latest = latestRoundId;
    for (int toggle = 0; toggle < toggles.Count(); ++toggle) {
        const Toggle& selector = toggles[toggle];
        // The rounds not reached yet cannot be opened; the result only once the season is over.
        selector.SetInteractable(toggle >= latest - 1);
        selector.SetProperty("ahead", toggle < latest - 1);
        // Round 1 belongs to the result toggle, so it never counts as a running fight.
        const bool running = latest > 1 && toggle == latest - 1;
        if (toggle < timers.Count())
            timers[toggle].SetActive(running);
        // The running round has a badge, and so does the selected one; the result has none.
        const bool badge = running || (selectedRoundId == RoundOfToggle(toggle) && selectedRoundId > 1);
        if (toggle < badges.Count())
            badges[toggle].SetActive(badge);
        if (badge && toggle < bonusLabels.Count())
            bonusLabels[toggle].SetText(
                Format("+{0}%", ArenaModel::FindMoraleBonusPercentOfActiveRound(RoundOfToggle(toggle))));
    }
}

void ArenaTabBattle::RefreshRunningRoundTimer()
{
    const ArenaSessionModel& session = ShownSession();
    const std::int64_t now = Client().ServerNow();
    // Only records the time, so that OnRefreshUI does not run this again for the same value.
    preSec.Changed(now);
    if (const int running = session.RunningRound(); running != latestRoundId) {
        latestRoundId = running;
        RefreshRoundsStatus();
    }
    if (selectedRoundId > 0) {
        const std::int64_t stopVote = session.StopVoteTime()[selectedRoundId];
        // True for the one tick in which voting ends, to grey the vote buttons. With a stop at
        // 100, the step from 100 to 101 redraws; the next step starts from 101 and does not.
        if (stopVote >= preServerTime && stopVote < now)
            m_tableView.RefreshVisibleRows();
    }
    // Moved on only after the comparison above, which needs the time of the previous call.
    preServerTime = now;
    if (latestRoundId == ArenaRound::Finished)
        return;
    const int slot = latestRoundId - 1;
    if (slot < 0 || slot >= timers.Count())
        return;
    const std::int64_t left = session.StartTime()[latestRoundId] - now;
    // The countdown still shows at zero and disappears once the start has passed.
    timers[slot].SetActive(left >= 0);
    if (left >= 0)
        timers[slot].SetText(UIHelper::RunningTimer(left));
}

void ArenaTabBattle::OnRefreshUI(UIController&)
{
    const ArenaSessionModel& session = ShownSession();
    // Another season makes the selected round meaningless, so the tab starts over from the latest
    // one.
    if (session.Id() != arenaSessionId)
        return ShowLatestResult();
    if (selectedRoundId > 0 && activeGroup != Group::Result) {
        const Ref<const Duels> round = session.GetRound(selectedRoundId);
        if ((round ? round->Version() : 0) != selectedRoundVersion) {
            // Brought up to date before the rows are drawn, because RoundView passes latestRoundId
            // on to them.
            if (const int running = session.RunningRound(); running != latestRoundId) {
                latestRoundId = running;
                RefreshRoundsStatus();
            }
            RefreshCurrentRound(false);
        }
    }
    // If the refresh above has already taken the warriors again, the versions match and this is
    // skipped.
    if (session.ListWarriors().Version() != listWarriorsVersion) {
        RebuildWarriors();
        if (activeGroup == Group::Round)
            m_tableView.RefreshVisibleRows();
    }
    // Cheap to call each time: an unchanged session returns at once.
    if (activeGroup == Group::Result)
        tabResult->Refresh(session, listWarriors, Arena());
    if (latestRoundId == ArenaRound::Finished)
        return;
    // The timer work is done once for each new server time, however often the window refreshes.
    if (preSec.Changed(Client().ServerNow()))
        RefreshRunningRoundTimer();
}

ArenaRoundView ArenaTabBattle::RoundView() const
{
    return {.Round = selectedRoundId,
            .LatestRoundId = latestRoundId,
            .IsVoteTimeUp = ShownSession().StopVoteTime()[selectedRoundId] < Client().ServerNow()};
}

// The pointer belongs to listWarriors and is good until the next RebuildWarriors or Clean, so it
// must not be kept. An empty id, a side without a warrior, gives null.
const WarriorModel* ArenaTabBattle::WarriorOf(const std::string& userId) const
{
    const auto found = userId.empty() ? listWarriors.end() : listWarriors.find(userId);
    return found == listWarriors.end() ? nullptr : found->second.Get();
}

void ArenaTabBattle::FillRow(int row)
{
    ArenaDuelRow& cell = m_tableView.Dequeue<ArenaDuelRow>();
    const ArenaDuel& duel = *listSelectedArenaDuels.at(static_cast<size_t>(row));
    cell.Show(row, duel, WarriorOf(duel.TeamA()), WarriorOf(duel.TeamB()), RoundView(), Arena());
    // The handlers take the row and not the duel: they look the duel up on the click, by the index
    // that the latest fill stored.
    cell.warriorA->btnVote.OnClick().Set(Owned([this, &cell] { VoteA(cell); }));
    cell.warriorB->btnVote.OnClick().Set(Owned([this, &cell] { VoteB(cell); }));
    cell.btnActivateMyMorale.OnClick().Set(Owned([this, &cell] { ActivateMorale(cell); }));
    cell.btnReports.OnClick().Set(Owned([this, &cell] { ShowBattleReports(cell); }));
}

const ArenaDuel* ArenaTabBattle::DuelOf(const ArenaDuelRow& row) const
{
    // A negative index turns into a huge one and fails the same bound check as a row beyond a list
    // that has shrunk.
    const auto index = static_cast<size_t>(row.Index);
    return index < listSelectedArenaDuels.size() ? listSelectedArenaDuels[index].Get() : nullptr;
}

void ArenaTabBattle::VoteA(const ArenaDuelRow& row)
{
    Vote(row, true);
}

void ArenaTabBattle::VoteB(const ArenaDuelRow& row)
{
    Vote(row, false);
}

void ArenaTabBattle::Vote(const ArenaDuelRow& row, bool sideA)
{
    const ArenaDuel* duel = DuelOf(row);
    if (!duel)
        return;
    // The ids and the round are copied, because the answer to the dialog comes later, when the
    // list may have been rebuilt or another round selected.
    const std::string warriorId = sideA ? duel->TeamA() : duel->TeamB();
    const WarriorModel* warrior = WarriorOf(warriorId);
    if (!warrior || !Arena().CanVote(warriorId))
        return;
    // The first vote of the day is free, each further one costs 25 coins.
    const int cost = Arena().DailyVote() == 0 ? 0 : VoteCost;
    const int roundId = selectedRoundId;
    const int duelId = duel->Id();
    GameUI& ui = GameUI::Instance();
    ui.ShowConfirmCashCost(
        getClientText(Text::ArenaVoteTitle), getClientText(Text::ArenaVoteQuestion, ArenaDisplayName(*warrior)),
        ArenaCoin, cost, Client().GameModel().ArenaCoin(),
        ui.Owned([](ConfirmCashUI& dialog) { dialog.SetActionName(getClientText(Text::ArenaVoteTitle)); }),
        Owned([this, warriorId, roundId, duelId, cost](ConfirmCashUI& dialog) {
            GameFlow::Instance().NET_ArenaVote(warriorId, roundId, duelId, cost,
                                               dialog.Owned([this, &dialog](bool success) {
                                                   // A failed vote leaves the dialog open; success
                                                   // redraws the votes before closing it.
                                                   if (!success)
                                                       return;
                                                   m_tableView.RefreshVisibleRows();
                                                   dialog.Close();
                                               }));
        }));
}

void ArenaTabBattle::ActivateMorale(const ArenaDuelRow& row)
{
    const ArenaDuel* duel = DuelOf(row);
    if (!duel)
        return;
    GameUI& ui = GameUI::Instance();
    // Morale needs a rival: with one side empty the player gets a notice instead of the question.
    if (duel->TeamA().empty() || duel->TeamB().empty())
        return ui.ShowMessage(getClientText(Text::Notice), getClientText(Text::ArenaMoraleNoRival));
    // The warriors in the running round double with its number: round 4 gives 1 << 3, so 8. The
    // clamp turns round 0 into 1 warrior and keeps the shift within an int.
    const int warriors = 1 << std::clamp(latestRoundId - 1, 0, 30);
    const int roundId = selectedRoundId;
    const int duelId = duel->Id();
    ui.ShowMessageAction(
        getClientText(Text::Notice), getClientText(Text::ArenaMoraleQuestion, warriors),
        ui.Owned([](MessageActionUI& dialog) { dialog.SetNameActions({getClientText(Text::ArenaMoraleActivate)}); }),
        Owned([this, roundId, duelId](MessageActionUI& dialog, int) {
            GameFlow::Instance().NET_ArenaActiveMorale(GameFlow::Instance().Client().IndexModel().UserId(), roundId,
                                                       duelId, dialog.Owned([this, &dialog](bool success) {
                                                           if (!success)
                                                               return;
                                                           m_tableView.RefreshVisibleRows();
                                                           dialog.Cancel();
                                                       }));
        }));
}

void ArenaTabBattle::ShowBattleReports(const ArenaDuelRow& row)
{
    const ArenaDuel* duel = DuelOf(row);
    if (!duel)
        return;
    const WarriorModel* teamA = WarriorOf(duel->TeamA());
    const WarriorModel* teamB = WarriorOf(duel->TeamB());
    // The window is titled with both names, so a duel with an unknown side opens nothing.
    if (!teamA || !teamB)
        return;
    const int duelId = duel->Id();
    OpenDialog<ArenaDuelReportUI>(
        "UI/ArenaDuelReportUI",
        GameUI::Instance().Owned([duelId, a = ArenaDisplayName(*teamA), b = ArenaDisplayName(*teamB)](
                                     ArenaDuelReportUI& report) { report.Show(duelId, a, b); }));
}

} // namespace velmor
