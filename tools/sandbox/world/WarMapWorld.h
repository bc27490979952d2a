#pragma once

#include "sandbox/world/BattleRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmor::sandbox {

/// One cell as the server keeps it.
struct WarMapTile {
    /// 0 nobody's, 1 side A's, 2 side B's.
    int Owner = 0;
    int MissionA = 0;
    int MissionB = 0;
    /// Players of the holder on it, or the garrison of a free cell.
    int Forces = 0;
    int64_t BossReturnAt = 0;
    int NpcStrong = 0;
    int MaxNpcStrong = 0;
    /// The players stationed on a held cell, with the hero they show.
    std::vector<std::pair<std::string, int>> Stationed;
};

struct WarMapLog {
    int Id = 0;
    int Pos = 0;
    int AtkGuild = 0;
    int AtkTitle = 8;
    std::string AtkName;
    int DefTitle = 8;
    std::string DefName;
    int AtkPoint = 0;
    int AtkScriptId = 0;
    int ItemId = 0;
    int AtkText = 0;
    int DefText = 0;
    int DefScriptId = 0;
    int DefPoint = 0;
};

/// Another player of the war, moved by the sandbox.
struct WarFighter {
    std::string Name;
    int Hero = 0;
    /// 1 or 2.
    int Side = 1;
    int Position = 0;
};

/// The player's own part in one war.
struct WarPlayer {
    int Side = 1;
    int Position = 0;
    int Strong = 0;
    int PeakCongHuan = 0;
    int LastAction = 1;
    int64_t LockTo = 0;
    int64_t DiedAt = 0;
    bool ViewOnly = false;
    int Title = 8;
    /// Item id to the time from which it may be used again.
    std::map<int, int> DelayItems;
};

/// One war's map, from its start to its end.
struct WarMap {
    int RoomId = 0;
    int TeamA = 0;
    int TeamB = 0;
    int IconA = 0;
    int IconB = 0;
    int64_t StartAt = 0;
    int64_t StopAt = 0;
    int PointsA = 0;
    int PointsB = 0;
    int StrongMax = 1000;
    std::array<WarMapTile, 91> Tiles{};
    std::vector<WarMapLog> Logs;
    /// The other players' logged fights, by script id.
    std::map<int, Fight> Watched;
    int DataVersion = 1;
    std::vector<WarFighter> Fighters;
    WarPlayer Player;
    int NextLogId = 1;
    int64_t NextStepAt = 0;
    int Steps = 0;
    bool Finished = false;
    /// The player has the map open, and so gets its pushes.
    bool Watching = false;
    /// Cells and logs that changed since the last push, for the next one to carry.
    std::vector<int> ChangedTiles;
    std::vector<int> NewLogs;
    int ProfitA = 0;
    int ProfitB = 0;
};

/// The two wars of the tile map that a player is in: the guild's and the day's DovavOzu match.
struct WarMaps {
    WarMap Guild;
    WarMap DovavOzu;
};

enum class WarMapKind { Guild, DovavOzu };

inline constexpr int WarStepSeconds = 4;
inline constexpr int DovavOzuMatchRoom = 3;

/// The sandbox guild's war, begun a minute ago with the player on side A, and a DovavOzu match under way with the
/// player on side B. No other fighter bears the player's name, so the log never reads as if the player fought.
WarMaps StartingWarMaps(int guildId, int64_t now, const std::string& playerName);

/// The map of a new war between `room`'s sides, as every war's map starts: nothing of the war fought on it before, its
/// fighters, cells, score or log, runs into the new one's countdown. The player keeps his side and title.
void BeginWar(WarMap& map, int roomId, int teamA, int teamB, int iconA, int iconB, int64_t startAt, int64_t stopAt);

/// Changes a cell and remembers it for the next push.
void TouchTile(WarMap& map, int cellId);
int AddLog(WarMap& map, WarMapLog log);
/// Who answers for a held cell in the log: the first force stationed there, else its garrison.
std::string HolderName(const WarMapTile& tile);

/// The other players' moves and fights that are due: true when anything changed.
bool StepWar(WarMap& map, int64_t now);

} // namespace velmor::sandbox
