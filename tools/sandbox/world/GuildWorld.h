#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmor::sandbox {

struct GuildPerson {
    std::string UserId;
    std::string Name;
    int Warlord = 0;
    int64_t Glory = 0;
    /// 0 while online, else when the player left.
    int64_t OfflineSince = 0;
    int Power = 0;
    /// A `GuildFuncInfo` id.
    int Func = 1;
    /// Earned by donating, for the ranking.
    int GuildPoints = 0;
    /// Chosen for the guild's last war.
    bool SelectedForWar = false;
};

/// A guild of the board, and the guild that a player is in.
struct GuildRecord {
    int Id = 0;
    std::string Name;
    int Icon = 0;
    int Rank = 0;
    int64_t Glory = 0;
    int Members = 0;
    int MaxMembers = 30;
    int Power = 0;
    int Level = 1;
};

/// What one player sees of guilds: the guild that he is in, and his requests to others.
struct GuildView {
    GuildRecord Own;
    /// The player's own role in it.
    int Func = 1;
    /// The members but the player, and players of the world in the same guild.
    std::vector<GuildPerson> Others;
    std::vector<GuildPerson> Applicants;
    std::string Announcement;
    /// Oldest first, "<Unix seconds>;<text>".
    std::vector<std::string> Logs;
    int DataVersion = 1;

    /// The player's guild points: unspent, and earned by donating today and ever.
    int Points = 0;
    int DonatedToday = 0;
    int Donated = 0;
    /// Guild shop goods bought today, by shop id.
    std::map<int, int> BoughtToday;
    /// Each research type's experience; the guild's level is type 1's.
    std::map<int, int> ResearchExp;

    /// The guilds that the player has asked to join.
    std::vector<int> Asked;
    /// When the board's guild `AcceptingGuild` takes the player in; 0 for never.
    int64_t AcceptAt = 0;
    int AcceptingGuild = 0;
    /// When the guild is next pushed with whatever changed; 0 for never.
    int64_t PushAt = 0;
    /// When players ask to join a guild that the player founded.
    int64_t ApplicantsAt = 0;

    /// The user ids chosen for the next war, the player's own among them.
    std::vector<std::string> WarMembers;
    /// The holder of each war title by its id; 0 holds nothing, and neither does "none", the last.
    std::vector<std::string> WarTitles = std::vector<std::string>(8);
    /// The guild's wars of the day.
    int DailyWars = 0;
};

/// The guilds that the board lists, best first.
const std::vector<GuildRecord>& GuildBoard();
/// Null for a guild that the board does not list.
const GuildRecord* FindBoardGuild(int guildId);

/// The sandbox's own guild, that every new role is a plain member of.
GuildView StartingGuild(int64_t now);
/// The guild of the board that has just taken the player in.
void EnterBoardGuild(GuildView& view, const GuildRecord& guild, int64_t now);
/// The level that a research type has reached with its experience, at most `cap`.
int ResearchLevelOf(int type, int exp, int cap);
/// Each research type's level, type 1 being the guild's own.
std::vector<std::pair<int, int>> ResearchLevels(const GuildView& view);
/// Players who ask to join once a guild is founded.
std::vector<GuildPerson> NewApplicants(int64_t now);

} // namespace velmor::sandbox
