#pragma once

#include "sandbox/world/BattleRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmor::sandbox {

struct Role;

/// A guild as the citadel's registration lists it.
struct SiegeGuild {
    int Id = 0;
    int Icon = 0;
    std::string Name;
    int Power = 0;
    int AtkStrong = 0;
    int DefStrong = 0;
};

/// A cell of the siege's field; `Owner` 1 is the defenders' side, 2 the attackers'.
struct SiegeCell {
    int Owner = 0;
    int Warriors = 0;
    int OwnerId = 0;
    std::string Name;
};

/// Laid out as the client reads a move: from, to, status.
struct SiegeMove {
    int From = 0;
    int To = 0;
    int Status = 0;
};

struct SiegeLog {
    int AtkGuild = 0;
    int AtkText = 0;
    int DefText = 0;
    std::string AtkName;
    std::string DefName;
    /// The fight's, in `SiegeView::Fights`; both sides read the one script.
    int ScriptId = 0;
};

/// The citadel's siege as one player sees it: its registration, its field and its clock. Figures of invented
/// players walk the lanes from the attackers' end toward the castle, one cell a step, and fight whoever stands in
/// their way; the player's own figure joins them after a sortie.
struct SiegeView {
    static constexpr int CellCount = 57;
    static constexpr int LaneLength = 19;
    static constexpr int StepSeconds = 5;

    int SessionId = 0;
    int64_t StartAt = 0;
    int64_t EndAt = 0;
    int64_t RegisterFrom = 0;
    int64_t RegisterTo = 0;
    std::vector<int> Hours{20, 30};
    std::optional<SiegeGuild> Owner;
    std::vector<SiegeGuild> Registered;

    int DataVersion = 1;
    int MaxHp = 0;
    int Hp = 0;
    int Step = 0;
    int64_t NextStepAt = 0;
    std::array<SiegeCell, CellCount> Cells{};
    /// By id.
    std::map<int, SiegeLog> Logs;
    /// The logged fights, by script id.
    std::map<int, Fight> Fights;
    /// Icon and points of the two leading attacking guilds.
    std::vector<std::pair<int, int>> Top2;
    std::map<int, int> BuffProtect;
    /// The latest step's, keyed by their start cell.
    std::map<int, SiegeMove> Moves;
    std::map<int, SiegeMove> NextMoves;
    std::vector<int> DecHp;
    /// When the registration is pushed again, after a change; 0 for none.
    int64_t RegistrationPushAt = 0;
    /// While the player's map is open, steps are pushed.
    bool Watching = false;
    bool Ended = false;
    /// The player's figure waits here to enter the field at the next step.
    int PendingEntry = -1;
    int NextFigureId = 0;

    static bool IsReadyCell(int cell);
};

/// The player's own state in the siege, as `TDCModel` holds it.
struct SiegePlayer {
    int RoomId = 0;
    int Position = -1;
    int64_t LockTo = 0;
    int64_t DiedAt = 0;
    int Merit = 0;
    int PeakMerit = 0;
    int Strong = 0;
    int MaxStrong = 0;
    std::map<int, int> Items;
    std::map<int, int> DelayItems;
    std::map<int, int> ResBought;
    std::map<int, int> CashBought;
    /// By base, laid out as `PackTroopParams::Index`.
    std::map<int, std::vector<int>> Force;
};

/// A session that starts a minute after `now`: one guild holds the citadel, two are registered, and the field is
/// laid out for its first step.
SiegeView StartingSiege(int64_t now);
SiegePlayer StartingSiegePlayer(int roomId);

/// Moves the field on by one step at `now`: the moves of the step before resolve and new ones start. The player's
/// own state follows what happens to the player's figure.
void PlaySiegeStep(SiegeView& siege, SiegePlayer& player, const Role& role, int64_t now);

} // namespace velmor::sandbox
