/*
 * Keeps what the tab needs between frames: which of its two groups is up, the selected round,
 * lists of that round's duels and of warriors, and the version numbers those lists are compared
 * by. Row actions come in with the ArenaDuelRow they were made on, and the private lookups lead
 * from a row or a user id to the model behind it.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/arena/ArenaBattleResult.h"
#include "features/arena/ArenaTab.h"
#include "framework/ui/ChangeWatch.h"

#include <vector>

namespace velmor {

class ArenaDuel;
class ArenaDuelRow;
class ArenaSessionModel;
// RoundView returns this by value, which a declaration may do with an incomplete type; its
// definition and its callers need the full struct.
struct ArenaRoundView;
template <class T>
class SyncMapModel;

/// The bracket round by round, with votes, morale and the duels' reports, and the season's result once it is over.
class ArenaTabBattle final : public ArenaTab {
public:
    void OnRefreshUI(UIController& controller) override;
    void Clean() override;

    void VoteA(const ArenaDuelRow& row);
    void VoteB(const ArenaDuelRow& row);
    void ActivateMorale(const ArenaDuelRow& row);
    void ShowBattleReports(const ArenaDuelRow& row);

    int SelectedRoundId() const { return selectedRoundId; }

private:
    using Duels = SyncMapModel<ArenaDuel>;

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void ShowLatestResult();
    void SelectToggle(int toggle);
    void OnTabChanged(int toggle);
    void SelectRound(int roundId);
    void RefreshCurrentRound(bool reload);
    void RebuildDuels();
    void RebuildWarriors();
    void RefreshRoundsStatus();
    void RefreshRunningRoundTimer();
    void FillRow(int row);
    void Vote(const ArenaDuelRow& row, bool sideA);
    ArenaRoundView RoundView() const;
    const ArenaDuel* DuelOf(const ArenaDuelRow& row) const;
    const WarriorModel* WarriorOf(const std::string& userId) const;

    List<Toggle> toggles{this, "toggles"};
    List<Label> timers{this, "timers"};
    List<Label> bonusLabels{this, "bonusLabels"};
    List<Node> badges{this, "badges"};
    TableView m_tableView{this, "table"};
    Node tabRound{this, "tabRound"};
    Child<ArenaBattleResult> tabResult{this, "tabResult"};

    enum class Group { None, Round, Result };
    // None is the starting value, so a tab on which nothing has been chosen differs from both real
    // groups.
    Group activeGroup = Group::None;
    int selectedRoundId = 0;
    Ref<const Duels> selectedRound;
    int selectedRoundVersion = 0;
    std::vector<Ref<ArenaDuel>> listSelectedArenaDuels;
    // Kept apart from the vector because an empty list can also mean a round without duels.
    bool hasDuelList = false;
    /// The map's version that the list was made from: a duel may be replaced without the count changing.
    int duelListVersion = -1;
    ArenaWarriors listWarriors;
    int listWarriorsVersion = -1;
    int arenaSessionId = 0;
    int latestRoundId = 0;
    ChangeWatch preSec;
    std::int64_t preServerTime = 0;
};

} // namespace velmor
