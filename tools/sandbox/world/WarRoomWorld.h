#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmor::sandbox {

struct GuildRecord;
struct WarMap;

/// A guild's challenge on the board of war rooms; the client guild is 0 while the room is open.
struct WarRoom {
    int Id = 0;
    int64_t CreatedAt = 0;
    int64_t StartAt = 0;
    int Viewers = 0;
    int HostId = 0;
    int HostIcon = 0;
    std::string HostName;
    int HostPower = 0;
    int ClientId = 0;
    int ClientIcon = 0;
    std::string ClientName;
    int ClientPower = 0;
};

/// One of the day's DovavOzu matches; its index is its match id.
struct WarMatch {
    int Members = 0;
    int64_t StartAt = 0;
};

/// What one player sees of the wars between players before they are fought: the board of rooms, the war forces,
/// the day's DovavOzu matches and the player's place in one.
struct WarRoomView {
    std::vector<WarRoom> Rooms;
    int NextRoomId = 0;
    /// When a guild of the board accepts the open room of the player's guild; 0 for never.
    int64_t AcceptAt = 0;
    /// By base, laid out as `PackTroopParams`.
    std::map<int, std::vector<int>> GuildWarForce;
    std::map<int, std::vector<int>> DovavOzuForce;

    std::vector<WarMatch> Matches;
    /// When the matches are next pushed; 0 for never.
    int64_t MatchesPushAt = 0;
};

/// How long a guild war lasts, and how long a DovavOzu match may be entered after its start.
inline constexpr int GuildWarSeconds = 3600;
inline constexpr int MatchOpenSeconds = 1800;
inline constexpr int MatchMembers = 120;
/// Other guilds' open and running rooms, and the room of the sandbox guild's war on the tile map.
WarRoomView StartingWarRooms(const GuildRecord& ownGuild, const WarMap& guildWar);
/// Slot 0, the earliest, stands for no match; then the day's matches, the DovavOzu match of the tile map, begun
/// five minutes ago, in its slot.
std::vector<WarMatch> DayMatches(int64_t now, int runningMatch);
/// The guilds of a room move onto the guild war's map, which counts down to the room's start; the player fights on
/// his guild's side.
void StartRoomWar(WarMap& guildWar, const WarRoom& room, int ownGuildId);
/// A guild of the board that takes up the open room of the player's guild.
void AcceptOwnRoom(WarRoomView& view, WarMap& guildWar, int ownGuildId);

} // namespace velmor::sandbox
