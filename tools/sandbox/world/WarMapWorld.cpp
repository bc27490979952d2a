/*
 * Builds the tile maps of wars and moves them forward. NewMap lays out cells, fighters and player
 * for both StartingWarMaps and BeginWar. When a step is due, StepWar seeds its dice, brings bosses
 * back and has drawn fighters move through Step, which settles contested cells and records them
 * with AddLog, Score, Leave and Arrive. TouchTile and AddLog collect the changed cells and log ids
 * and raise DataVersion, so a change to a cell in a running war must be followed by TouchTile to
 * be listed for the next push.
 */
#include "sandbox/world/WarMapWorld.h"

#include "base/Format.h"
#include "data/tables/war/TileInfo.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/war/LMCLog.h"
#include "state/rules/war/WarMapGeometry.h"

#include <algorithm>
#include <random>

namespace velmor::sandbox {

namespace Grid = velmor::WarMap;

namespace {

constexpr int Minute = 60;
constexpr int GuildWarRoom = 7;
constexpr int RivalGuild = 12;
constexpr int RivalGuildIcon = 7;
constexpr int GuildWarMinutes = 60;
constexpr int DovavOzuMinutes = 30;
constexpr int TeamOfPlayer = 101;
constexpr int RivalTeam = 102;
constexpr int WinPoints = 40;
constexpr int LosePoints = 10;
constexpr int BossAwayMinutes = 3;
constexpr int BossBig = 4;
constexpr int BossSmall = 5;

const char* const FighterNames[] = {"Aldric", "Bryn", "Cato", "Daria", "Edda", "Fenn", "Goran", "Hale",
                                    "Ilse",   "Jarl", "Kira", "Lusk",  "Mira", "Nox",  "Orla",  "Pell"};

// A cell without a table row gets type 0, which matches neither boss type.
int TileType(int cellId)
{
    const TileInfo* info = TileInfo::Find(cellId);
    return info ? info->Type : 0;
}

int HomeCell(int side)
{
    return side == 1 ? Grid::TileBaseA : Grid::TileBaseB;
}

// Leaves 15 or 16 of the 16 names, enough for the twelve that NewMap takes.
std::vector<std::string> FighterNamesBesides(const std::string& playerName)
{
    std::vector<std::string> names(std::begin(FighterNames), std::end(FighterNames));
    std::erase(names, playerName);
    return names;
}

/// Both sides hold the cells next to their camps; the middle is garrisoned by the tables' forces.
WarMap NewMap(int roomId, int teamA, int teamB, int iconA, int iconB, int64_t startAt, int minutes, int playerSide,
              const std::vector<std::string>& fighterNames)
{
    WarMap map;
    map.RoomId = roomId;
    map.TeamA = teamA;
    map.TeamB = teamB;
    map.IconA = iconA;
    map.IconB = iconB;
    map.StartAt = startAt;
    map.StopAt = startAt + minutes * Minute;
    map.NextStepAt = startAt;
    for (int cellId = 0; cellId < Grid::CellCount; ++cellId) {
        WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
        const TileInfo* info = TileInfo::Find(cellId);
        const int type = info ? info->Type : 0;
        // A matching type implies that info is not null, since cells without a row have type 0.
        // The big boss is away for the first 180 seconds, while the small one has no return time
        // and stands there from the start.
        if (type == BossBig || type == BossSmall) {
            tile.MaxNpcStrong = tile.NpcStrong = info->Strong;
            tile.BossReturnAt = type == BossBig ? startAt + BossAwayMinutes * Minute : 0;
        } else if (info && !Grid::IsCellBase(cellId)) {
            tile.Forces = info->NumOfForces;
            tile.MaxNpcStrong = tile.NpcStrong = info->Strong;
        }
    }
    // Has to follow the loop above: assigning a whole tile wipes the garrison and strength just
    // set from the table, leaving an owned cell with no forces on it.
    for (const int cellId : Grid::MoveTargets(Grid::TileBaseA))
        map.Tiles[static_cast<size_t>(cellId)] = {.Owner = 1};
    for (const int cellId : Grid::MoveTargets(Grid::TileBaseB))
        map.Tiles[static_cast<size_t>(cellId)] = {.Owner = 2};
    for (int i = 0; i < 12; ++i) {
        const int side = i % 2 + 1;
        // Sides alternate and heroes run from 1 to 12, so i = 3 gives side 2 and hero 4, with six
        // fighters on each side. Fewer than twelve names make at() throw.
        map.Fighters.push_back({fighterNames.at(static_cast<size_t>(i)), 1 + i % 12, side, HomeCell(side)});
    }
    map.Tiles[Grid::TileBaseA].Forces = 7;
    map.Tiles[Grid::TileBaseB].Forces = 6;
    map.Player.Side = playerSide;
    map.Player.Position = HomeCell(playerSide);
    map.Player.Strong = map.StrongMax;
    map.Player.Title = 1;
    return map;
}

} // namespace

WarMaps StartingWarMaps(int guildId, int64_t now, const std::string& playerName)
{
    const std::vector<std::string> names = FighterNamesBesides(playerName);
    WarMaps maps;
    // The player is on side 1 here, so his guild is passed as team A. In the match below he is on
    // side 2 and his team is team B; that match began 300 seconds ago and lasts 1800, so 1500
    // remain.
    maps.Guild = NewMap(GuildWarRoom, guildId, RivalGuild, 1, RivalGuildIcon, now - Minute, GuildWarMinutes, 1, names);
    maps.DovavOzu =
        NewMap(DovavOzuMatchRoom, RivalTeam, TeamOfPlayer, 2, 5, now - 5 * Minute, DovavOzuMinutes, 2, names);
    maps.DovavOzu.Player.Title = 3;
    return maps;
}

void BeginWar(WarMap& map, int roomId, int teamA, int teamB, int iconA, int iconB, int64_t startAt, int64_t stopAt)
{
    // The names are taken from the old map, so it must already hold at least twelve fighters. They
    // keep their order and with it their sides and heroes.
    std::vector<std::string> names;
    for (const WarFighter& fighter : map.Fighters)
        names.push_back(fighter.Name);
    const int minutes = static_cast<int>((stopAt - startAt) / Minute);
    // The side is read from the old map; a caller that wants another one, as StartRoomWar does,
    // sets it before the call.
    WarMap fresh = NewMap(roomId, teamA, teamB, iconA, iconB, startAt, minutes, map.Player.Side, names);
    // The minutes were rounded down: a war of 3650 seconds gives 60 minutes and a stop at 3600.
    // This restores the exact end.
    fresh.StopAt = stopAt;
    fresh.Player.Title = map.Player.Title;
    fresh.Player.ViewOnly = map.Player.ViewOnly;
    fresh.Player.PeakCongHuan = map.Player.PeakCongHuan;
    // The client's copy moves on from the old war's versions and log ids, and a watcher is sent every cell.
    fresh.DataVersion = map.DataVersion + 1;
    fresh.NextLogId = map.NextLogId;
    fresh.Watching = map.Watching;
    for (int cellId = 0; cellId < Grid::CellCount; ++cellId)
        fresh.ChangedTiles.push_back(cellId);
    // Comes last because everything carried over is still read from the old map.
    map = std::move(fresh);
}

// Lists a cell once however often it changes between pushes, but raises the version on each call.
void TouchTile(WarMap& map, int cellId)
{
    if (std::find(map.ChangedTiles.begin(), map.ChangedTiles.end(), cellId) == map.ChangedTiles.end())
        map.ChangedTiles.push_back(cellId);
    ++map.DataVersion;
}

// The id is assigned here, replacing whatever the caller put in the entry, and is returned so that
// the caller can refer to it.
int AddLog(WarMap& map, WarMapLog log)
{
    log.Id = map.NextLogId++;
    map.NewLogs.push_back(log.Id);
    map.Logs.push_back(std::move(log));
    ++map.DataVersion;
    return map.Logs.back().Id;
}

std::string HolderName(const WarMapTile& tile)
{
    return tile.Stationed.empty() ? std::string("Garrison") : tile.Stationed.front().first;
}

namespace {

int TeamOf(const WarMap& map, int side)
{
    return side == 1 ? map.TeamA : map.TeamB;
}

// The owner stays, so a cell remains its side's even after the last force has gone.
void Leave(WarMap& map, int cellId, const std::string& name)
{
    WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
    tile.Forces = std::max(tile.Forces - 1, 0);
    std::erase_if(tile.Stationed, [&](const auto& force) { return force.first == name; });
    TouchTile(map, cellId);
}

void Arrive(WarMap& map, int cellId, const WarFighter& fighter)
{
    WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
    // A change of owner resets the cell apart from its two missions, so the former holder's
    // forces, names and strength do not carry over and the newcomer is counted as 1. On a cell of
    // his own side he is added to those already there.
    if (tile.Owner != fighter.Side)
        tile = {.Owner = fighter.Side, .MissionA = tile.MissionA, .MissionB = tile.MissionB};
    ++tile.Forces;
    tile.Stationed.emplace_back(fighter.Name, fighter.Hero);
    TouchTile(map, cellId);
}

void Score(WarMap& map, int side, int points)
{
    (side == 1 ? map.PointsA : map.PointsB) += points;
    (side == 1 ? map.ProfitA : map.ProfitB) += points;
}

/// One fighter takes one step toward the other camp, fighting whatever holds the cell.
void Step(WarMap& map, WarFighter& fighter, std::mt19937& dice)
{
    std::vector<int> targets = Grid::MoveTargets(fighter.Position);
    // Fighters never enter the cell where the player stands, nor a boss's cell.
    std::erase_if(targets, [&](int cellId) {
        const int type = TileType(cellId);
        return cellId == map.Player.Position || type == BossBig || type == BossSmall;
    });
    // The draw below needs at least one target, because its upper bound is the count less one and
    // would wrap around at zero.
    if (targets.empty())
        return;
    const int enemyCamp = HomeCell(fighter.Side == 1 ? 2 : 1);
    // Nearest to the enemy camp first, by column distance plus row distance: 3 columns and 2 rows
    // away counts as 5.
    std::ranges::sort(targets, {}, [&](int cellId) {
        return std::abs(Grid::Column(cellId) - Grid::Column(enemyCamp)) +
               std::abs(Grid::Row(cellId) - Grid::Row(enemyCamp));
    });
    // Picks among the three nearest cells, or among fewer if there are not three, so that fighters
    // press forward without all taking the same path.
    const int to = targets[std::uniform_int_distribution<size_t>(0, std::min<size_t>(targets.size(), 3) - 1)(dice)];
    WarMapTile& tile = map.Tiles[static_cast<size_t>(to)];
    // A free cell has owner 0, which is no fighter's side, so its garrison must be fought too. An
    // enemy cell without forces is taken without a fight.
    const bool contested = tile.Forces > 0 && tile.Owner != fighter.Side;
    if (contested) {
        const bool won = std::bernoulli_distribution(0.6)(dice);
        // Must be read before the win branch clears the stationed names.
        const std::string defender = HolderName(tile);
        AddLog(map, {.Pos = to,
                     .AtkGuild = TeamOf(map, fighter.Side),
                     .AtkName = fighter.Name,
                     .DefName = defender,
                     .AtkPoint = won ? WinPoints : LosePoints,
                     .AtkText = won ? LMCLog::AttackWon : LMCLog::AttackLost,
                     .DefText = won ? LMCLog::DefenceLost : LMCLog::DefenceWon,
                     .DefPoint = won ? LosePoints : WinPoints});
        Score(map, fighter.Side, won ? WinPoints : LosePoints);
        if (!won) {
            // A beaten attacker returns to his camp and the contested cell stays as it was. Leave
            // needs his old position, so it runs before the position changes.
            Leave(map, fighter.Position, fighter.Name);
            fighter.Position = HomeCell(fighter.Side);
            ++map.Tiles[static_cast<size_t>(fighter.Position)].Forces;
            TouchTile(map, fighter.Position);
            return;
        }
        tile.Forces = 0;
        tile.Stationed.clear();
    }
    // Again the old cell is left before the position is overwritten; otherwise the wrong cell
    // would lose a force.
    Leave(map, fighter.Position, fighter.Name);
    fighter.Position = to;
    Arrive(map, to, fighter);
}

/// A boss away comes back when its time is up.
void ReturnBosses(WarMap& map, int64_t now)
{
    for (int cellId = 0; cellId < Grid::CellCount; ++cellId) {
        WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
        // Zero means that no return is pending, so clearing the time makes each return happen
        // once. The boss comes back at full strength.
        if (tile.BossReturnAt > 0 && tile.BossReturnAt <= now) {
            tile.BossReturnAt = 0;
            tile.NpcStrong = tile.MaxNpcStrong;
            TouchTile(map, cellId);
        }
    }
}

} // namespace

bool StepWar(WarMap& map, int64_t now)
{
    if (map.Finished || now < map.NextStepAt || now < map.StartAt)
        return false;
    // Counted from now rather than from the missed time, so a long pause is followed by one step
    // and not by a burst of them.
    map.NextStepAt = now + WarStepSeconds;
    // The seed depends on room and step number alone, so a step's dice can be repeated: room 7 at
    // step 2 uses 7 * 7919 + 2 = 55435. Each step gets a new seed through the counter.
    std::mt19937 dice(static_cast<unsigned>(map.RoomId * 7919 + map.Steps++));
    ReturnBosses(map, now);
    // Both draws are from the full list, so the same fighter may move twice in one step.
    for (int move = 0; move < 2 && !map.Fighters.empty(); ++move)
        Step(map, map.Fighters[std::uniform_int_distribution<size_t>(0, map.Fighters.size() - 1)(dice)], dice);
    return true;
}

} // namespace velmor::sandbox
