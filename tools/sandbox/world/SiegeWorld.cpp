/*
 * Simulates a siege on three lanes in steps: attackers walk up the cell numbers towards the castle
 * and defenders walk down. StartingSiege builds the board and plans the first moves with
 * PlanMoves; PlaySiegeStep then plays the stored plan, lets new figures in and plans again, so
 * NextMoves is what the next call carries out. Moves, DecHp, Logs and Fights record the result. A
 * cell is empty when Warriors is 0, while its owner and name may be left over from an earlier
 * figure.
 */
#include "sandbox/world/SiegeWorld.h"

#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/Role.h"
#include "sandbox/world/WatchedFights.h"

#include <algorithm>
#include <string>

namespace velmor::sandbox {

namespace {

constexpr int Defenders = 1;
constexpr int Attackers = 2;
constexpr int Walk = 6;
constexpr int Attack = 7;
// The results that PlaySiegeStep records; a 0 there means that the planned move did not happen.
constexpr int Moved = 1;
constexpr int Won = 2;
constexpr int ReachedCastle = 3;
constexpr int WonIntoCastle = 4;
constexpr int Lost = 5;
constexpr int DamagePerScore = 500;
constexpr int MeritPerScore = 10;
constexpr int RebornSeconds = 60;
constexpr int HolderGuildId = 61;
constexpr int AttackerGuildId = 62;
constexpr int FirstFigureId = 5001;

const char* const FigureNames[] = {"Corvin", "Maelis", "Tarrow", "Ysolde", "Brannic", "Odrin", "Seffa", "Halvard"};

int LaneOf(int cell)
{
    return cell / SiegeView::LaneLength;
}

// If lanes had 10 cells, cell 23 would lie in lane 2, which starts at 20, and the goal of that
// lane would be 28.
int LaneStart(int cell)
{
    return LaneOf(cell) * SiegeView::LaneLength;
}

/// The attackers' last cell before the castle.
bool IsGoal(int cell)
{
    return cell - LaneStart(cell) == SiegeView::LaneLength - 2;
}

// The id gives both the owner id and the name, and the names repeat after eight figures.
void PlaceFigure(SiegeView& siege, int cell, int side)
{
    const int id = siege.NextFigureId++;
    siege.Cells.at(static_cast<size_t>(cell)) = {side, 1, FirstFigureId + id, FigureNames[id % std::size(FigureNames)]};
}

/// Where each figure goes until the next step. No two figures make for one cell.
std::map<int, SiegeMove> PlanMoves(const SiegeView& siege)
{
    std::map<int, SiegeMove> moves;
    std::array<bool, SiegeView::CellCount> reserved{};
    // Attackers plan first, so a single empty cell between two sides goes to the attacker and the
    // defender waits.
    for (const int side : {Attackers, Defenders}) {
        for (int cell = 0; cell < SiegeView::CellCount; ++cell) {
            const SiegeCell& figure = siege.Cells.at(static_cast<size_t>(cell));
            if (SiegeView::IsReadyCell(cell) || figure.Warriors == 0 || figure.Owner != side)
                continue;
            const int to = cell + (side == Attackers ? 1 : -1);
            if (SiegeView::IsReadyCell(to) || LaneStart(to) != LaneStart(cell) || reserved.at(static_cast<size_t>(to)))
                continue;
            const SiegeCell& target = siege.Cells.at(static_cast<size_t>(to));
            // A figure right behind another of its side gets no move, even if the one in front has
            // one. Defenders plan no attacks: next to an attacker they stand still.
            if (target.Warriors == 0) {
                moves[cell] = {cell, to, Walk};
                reserved.at(static_cast<size_t>(to)) = true;
            } else if (side == Attackers && target.Owner == Defenders) {
                moves[cell] = {cell, to, Attack};
                reserved.at(static_cast<size_t>(to)) = true;
            }
        }
    }
    return moves;
}

/// The force that the player's figure fights with: the siege's own, or else the defence.
std::vector<FightTroop> ForceOf(const Role& role)
{
    std::vector<FightTroop> troops;
    for (const auto& [base, troop] : role.CoLoa.Force.empty() ? role.Defence : role.CoLoa.Force)
        troops.push_back(troop);
    return troops;
}

/// In the order in which the client plays them.
std::vector<SiegeMove> Ordered(const std::map<int, SiegeMove>& moves)
{
    std::vector<SiegeMove> ordered;
    for (const auto& [cell, move] : moves)
        ordered.push_back(move);
    std::ranges::stable_sort(ordered, [](const SiegeMove& a, const SiegeMove& b) {
        // Downward moves go first, by rising cell; upward ones follow by falling cell, so in a
        // lane the front attacker moves before those behind it.
        const bool downA = a.To < a.From, downB = b.To < b.From;
        if (downA != downB)
            return downA;
        return downA ? a.From < b.From : a.From > b.From;
    });
    return ordered;
}

} // namespace

bool SiegeView::IsReadyCell(int cell)
{
    // Multiples of the lane length outside the board also give place 0, hence the range check
    // below.
    const int place = cell % LaneLength;
    return cell >= 0 && cell < CellCount && (place == 0 || place == LaneLength - 1);
}

SiegeView StartingSiege(int64_t now)
{
    SiegeView siege;
    siege.SessionId = 7;
    siege.StartAt = now - 10;
    siege.EndAt = siege.StartAt + 30 * 60;
    siege.RegisterFrom = now - 6 * 3600;
    siege.RegisterTo = now + 3600;
    siege.Owner = SiegeGuild{HolderGuildId, 5, "Iron Keep", 4'200'000, 0, 1'500};
    siege.Registered = {{AttackerGuildId, 3, "Ember Crown", 9'850'000, 2'400, 0},
                        {63, 8, "Ashen Vale", 3'100'000, 900, 0}};
    siege.MaxHp = siege.Hp = 100'000;
    for (int lane = 0; lane < 3; ++lane) {
        const int start = lane * SiegeView::LaneLength;
        siege.Cells.at(static_cast<size_t>(start)) = {Attackers, 3 + lane, 0, {}};
        siege.Cells.at(static_cast<size_t>(start + SiegeView::LaneLength - 1)) = {Defenders, 2, 0, {}};
        // This sets the owner of the ground; the figures come from PlaceFigure below, which
        // overwrites the whole cell.
        for (int cell = start + 1; cell < start + SiegeView::LaneLength - 1; ++cell)
            siege.Cells.at(static_cast<size_t>(cell)).Owner =
                cell - start < SiegeView::LaneLength / 2 ? Attackers : Defenders;
    }
    for (const int cell : {3, 6, 25, 44, 50})
        PlaceFigure(siege, cell, Attackers);
    for (const int cell : {12, 15, 31, 53})
        PlaceFigure(siege, cell, Defenders);
    siege.Top2 = {{3, 1'200}, {8, 450}};
    siege.Step = 1;
    siege.NextStepAt = now + SiegeView::StepSeconds;
    siege.NextMoves = PlanMoves(siege);
    return siege;
}

SiegePlayer StartingSiegePlayer(int roomId)
{
    SiegePlayer player;
    player.RoomId = roomId;
    player.Merit = 120;
    player.PeakMerit = 300;
    player.Strong = player.MaxStrong = 1'000;
    player.Items = {{84, 2}, {85, 1}, {86, 3}, {87, 0}};
    return player;
}

void PlaySiegeStep(SiegeView& siege, SiegePlayer& player, const Role& role, int64_t now)
{
    const int playerId = std::stoi(role.UserId);
    const auto cellAt = [&siege](int cell) -> SiegeCell& { return siege.Cells.at(static_cast<size_t>(cell)); };
    // The player then has no position and is locked for 60 seconds; other figures need no such
    // record.
    const auto fell = [&](const SiegeCell& figure) {
        if (figure.OwnerId != playerId)
            return;
        player.Position = -1;
        player.DiedAt = now;
        player.LockTo = now + RebornSeconds;
    };
    // Hp stops at 0, but DecHp notes the full 500 each time. The first entry of Top2 gains 50, and
    // the player's own figure earns 10 merit and leaves the board without the lock that fell sets.
    const auto score = [&](const SiegeCell& figure) {
        siege.Hp = std::max(siege.Hp - DamagePerScore, 0);
        siege.DecHp.push_back(DamagePerScore);
        if (!siege.Top2.empty())
            siege.Top2.front().second += DamagePerScore / 10;
        if (figure.OwnerId == playerId) {
            player.Position = -1;
            player.Merit += MeritPerScore;
            player.PeakMerit = std::max(player.PeakMerit, player.Merit);
        }
    };
    const auto sideOf = [&](const SiegeCell& figure, int guild) {
        if (figure.OwnerId == playerId)
            return PlayerSide(role, ForceOf(role), {}, {});
        return InventedSide(role, std::to_string(figure.OwnerId), figure.Name, guild, figure.OwnerId);
    };
    const auto log = [&](const SiegeCell& attacker, const SiegeCell& defender, bool attackerWon) {
        // New ids follow the highest key in the map and start at 1; the log entry keeps scriptId
        // to point at its fight.
        const int id = siege.Logs.empty() ? 1 : siege.Logs.rbegin()->first + 1;
        const int guild = attacker.OwnerId == playerId ? role.GuildId : AttackerGuildId;
        const int scriptId = siege.Fights.empty() ? 1 : siege.Fights.rbegin()->first + 1;
        siege.Fights[scriptId] =
            WatchedFight(scriptId, now, sideOf(attacker, guild),
                         sideOf(defender, siege.Owner ? siege.Owner->Id : HolderGuildId), attackerWon);
        siege.Logs[id] = {guild, attackerWon ? 7 : 8, attackerWon ? 10 : 9, attacker.Name, defender.Name, scriptId};
    };

    // Both hold the results of a single step, while Logs and Fights add up over the siege.
    siege.Moves.clear();
    siege.DecHp.clear();
    for (const SiegeMove& planned : Ordered(siege.NextMoves)) {
        SiegeCell& from = cellAt(planned.From);
        SiegeCell& to = cellAt(planned.To);
        if (from.Warriors == 0)
            continue;
        // A copy, since from and to change below while fell, score and the position check still
        // need the figure.
        const SiegeCell moving = from;
        int status = 0;
        // This has to come before the plain walk, whose condition also holds for an empty goal
        // cell.
        if (planned.Status == Walk && moving.Owner == Attackers && IsGoal(planned.To) && to.Warriors == 0) {
            status = ReachedCastle;
            score(moving);
            from.Warriors = 0;
        } else if (planned.Status == Walk && to.Warriors == 0) {
            status = Moved;
            to = moving;
            from.Warriors = 0;
        } else if (planned.Status == Attack && to.Warriors > 0) {
            const SiegeCell defender = to;
            // Fixed by step and cell, without chance: at step 1 an attack from cell 11 gives 12
            // and is lost, and one from cell 12 gives 13 and is won.
            const bool won = (siege.Step + planned.From) % 3 != 0;
            log(moving, defender, won);
            from.Warriors = 0;
            if (!won) {
                status = Lost;
                fell(moving);
            } else if (IsGoal(planned.To)) {
                status = WonIntoCastle;
                fell(defender);
                to.Warriors = 0;
                score(moving);
            } else {
                status = Won;
                fell(defender);
                to = moving;
            }
        }
        // A walk into a cell that is now occupied, or an attack on one that is now empty, leaves
        // the board as it was.
        if (status == 0)
            continue;
        siege.Moves[planned.From] = {planned.From, planned.To, status};
        if (moving.OwnerId == playerId && (status == Moved || status == Won))
            player.Position = planned.To;
    }

    // New figures come in from the attackers' ready cells, and the player's own once it has sortied.
    for (int lane = 0; lane < 3; ++lane) {
        const int ready = lane * SiegeView::LaneLength;
        SiegeCell& entry = cellAt(ready + 1);
        // Checked after the moves, so an entry cell vacated in this step can be filled again at
        // once.
        if (entry.Warriors > 0 || siege.Moves.contains(ready))
            continue;
        // The player's figure goes before the reserve and costs it no warrior. While the entry
        // cell is occupied, PendingEntry stays set and is tried again next step.
        if (siege.PendingEntry == ready) {
            entry = {Attackers, 1, playerId, role.Name};
            siege.PendingEntry = -1;
            player.Position = ready + 1;
        } else if (cellAt(ready).Warriors > 0 && siege.Step % 2 == 0) {
            PlaceFigure(siege, ready + 1, Attackers);
            --cellAt(ready).Warriors;
        } else {
            continue;
        }
        siege.Moves[ready] = {ready, ready + 1, Moved};
    }

    ++siege.Step;
    ++siege.DataVersion;
    siege.NextStepAt = now + SiegeView::StepSeconds;
    // Planned last, so that the figures that just came in are included.
    siege.NextMoves = PlanMoves(siege);
}

} // namespace velmor::sandbox
