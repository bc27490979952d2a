/*
 * Answers the requests about guild war rooms, the members and titles of a war, war forces and
 * match registration. Handlers read their arguments from the call by number, check them with
 * Require and change the role's state in place. CreateRoom puts an open room at the front of the
 * list; JoinRoom fills in the second guild and starts the war, after which DestroyRoom refuses it.
 * RegisterMatch only stamps a time for its news, and TakeMatchesPush later turns that stamp into
 * one push of the current counts.
 */
#include "base/Format.h"
#include "data/ids/SoldierType.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/GuildWorld.h"
#include "sandbox/world/WarMapWorld.h"
#include "sandbox/world/WarRoomWorld.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/models/guild/GuildModel.h"

#include <algorithm>
#include <set>

namespace velmor::sandbox {

namespace {

constexpr int MaxPageSize = 50;
constexpr int LowestShare = 60;
constexpr int HighestShare = 100;
// Added to the time a room is created to give AcceptAt; DestroyRoom sets AcceptAt back to 0.
constexpr int AcceptSeconds = 30;
/// What a war force may take of each unlocked soldier type.
constexpr int WarSoldiers = 99999;
// Serves both as the length of the title list and as the title id that takes a title away.
constexpr int NoTitle = GuildModel::NoTitle;
/// The keys of a room's reply element.
enum RoomKey {
    // The numbers follow from the order, starting at 0, so a key put in the middle would shift
    // those after it in the reply.
    RoomId,
    CreatedAt,
    StartAt,
    Viewers,
    HostId,
    HostIcon,
    HostName,
    HostPower,
    HostStrong,
    ClientId,
    ClientIcon,
    ClientName,
    ClientPower,
    ClientStrong
};

// A room that nobody has joined has client id 0, and its client fields are sent all the same.
// Power and strength carry one value for either side.
FBEncode RoomOf(const WarRoom& room)
{
    return FBEncode()
        .addInt(RoomId, room.Id)
        .addLong(CreatedAt, room.CreatedAt)
        .addLong(StartAt, room.StartAt)
        .addInt(Viewers, room.Viewers)
        .addInt(HostId, room.HostId)
        .addInt(HostIcon, room.HostIcon)
        .addString(HostName, room.HostName)
        .addInt(HostPower, room.HostPower)
        .addInt(HostStrong, room.HostPower)
        .addInt(ClientId, room.ClientId)
        .addInt(ClientIcon, room.ClientIcon)
        .addString(ClientName, room.ClientName)
        .addInt(ClientPower, room.ClientPower)
        .addInt(ClientStrong, room.ClientPower);
}

/// Players joined under key 0 and starts under key 1, by match id.
FBEncode& AddMatches(FBEncode& fields, const WarRoomView& wars)
{
    // Both lists keep the order of Matches, so one index names the same match in each, slot 0
    // included.
    std::vector<int> members;
    std::vector<int64_t> starts;
    for (const WarMatch& match : wars.Matches) {
        members.push_back(match.Members);
        starts.push_back(match.StartAt);
    }
    return fields.addArrayInt(0, members).addArrayLong(1, starts);
}

int GuildPower(const Call& call)
{
    // Summed in 64 bits and capped at the end, so that a strong guild cannot overflow the int it
    // is stored in.
    int64_t power = 0;
    for (const GuildPerson& member : MembersOf(call.World, call.Role))
        power += member.Power;
    return static_cast<int>(std::min<int64_t>(power, std::numeric_limits<int>::max()));
}

void RequireOfficer(const Call& call)
{
    RequireRole(call, GuildModel::FuncVicePresident);
}

// The reference points into the room vector: inserting or erasing a room makes it invalid.
WarRoom& FindRoom(Call& call, int roomId)
{
    auto& rooms = call.Role.WarRooms.Rooms;
    const auto found = std::ranges::find(rooms, roomId, &WarRoom::Id);
    Require(found != rooms.end(), "That war room is gone.");
    return *found;
}

/// A guild fights one war at a time; the war of a guild that the player has left is not his guild's.
void RequireNoWar(const Call& call)
{
    const WarMap& war = call.Role.Wars->Guild;
    const int guildId = call.Role.GuildId;
    // A war whose StopAt equals the current time counts as over.
    const bool ours = war.TeamA == guildId || war.TeamB == guildId;
    Require(!(ours && war.StopAt > call.Now), "Your guild is at war already.");
}

// Accepts 60, 65, 70 and so on up to 100, as a percentage of the guild's power.
int ShareOf(const Call& call, int key)
{
    const int share = call.Int(key);
    Require(share >= LowestShare && share <= HighestShare && share % 5 == 0, "No such share of power.");
    return share;
}

void FetchRooms(Call& call)
{
    const int page = call.Int(0), size = call.Int(1);
    Require(page >= 0 && size > 0 && size <= MaxPageSize, "No such page.");
    const auto& rooms = call.Role.WarRooms.Rooms;
    std::vector<FBEncode> rows;
    // Pages count from 0: page 2 of size 20 starts at index 40, and with 45 rooms it holds five. A
    // page past the end gives no rows, but the total is still sent.
    for (size_t index = static_cast<size_t>(page) * size; index < rooms.size() && rows.size() < size_t(size); ++index)
        rows.push_back(RoomOf(rooms[index]));
    call.Reply.addArrayObject(0, rows).addInt(1, static_cast<int>(rooms.size()));
}

void UpdatePower(Call& call)
{
    RequireRole(call, GuildModel::FuncMember);
    // CreateRoom and JoinRoom take their share of this stored figure instead of adding up the
    // members again.
    call.Role.Guild.Own.Power = GuildPower(call);
    ++call.Role.Guild.DataVersion;
    ReplyGuild(call);
}

void CreateRoom(Call& call)
{
    const int share = ShareOf(call, 0);
    const int64_t startAt = call.Request.getLong(1);
    RequireOfficer(call);
    RequireNoWar(call);
    const int guildId = call.Role.GuildId;
    WarRoomView& wars = call.Role.WarRooms;
    // An accepted room counts too for as long as it stays in the list.
    Require(std::ranges::none_of(wars.Rooms, [guildId](const WarRoom& room) { return room.HostId == guildId; }),
            "Your guild has a room already.");
    Require(startAt > call.Now, "That time has passed.");
    // Two days in seconds; a start exactly 172,800 seconds ahead still passes.
    Require(startAt <= call.Now + 2 * 24 * 3600, "That time is too far ahead.");
    const GuildView& guild = call.Role.Guild;
    // The front of the list puts the newest room on page 0. The share is worked out in 64 bits:
    // 2,000,000,000 at 60 percent passes through 120,000,000,000, too large for an int, and gives
    // 1,200,000,000.
    wars.Rooms.insert(wars.Rooms.begin(),
                      {.Id = wars.NextRoomId++,
                       .CreatedAt = call.Now,
                       .StartAt = startAt,
                       .HostId = guildId,
                       .HostIcon = guild.Own.Icon,
                       .HostName = guild.Own.Name,
                       .HostPower = static_cast<int>(static_cast<int64_t>(guild.Own.Power) * share / 100)});
    wars.AcceptAt = call.Now + AcceptSeconds;
    ++call.Role.Guild.DailyWars;
}

void JoinRoom(Call& call)
{
    const int share = ShareOf(call, 0);
    const int roomId = call.Int(1);
    RequireOfficer(call);
    RequireNoWar(call);
    WarRoom& room = FindRoom(call, roomId);
    // Client id 0 marks an open room, so the first guild to join closes it to others.
    Require(room.ClientId == 0, "Another guild has accepted this room.");
    Require(room.HostId != call.Role.GuildId, "This is your own guild's room.");
    Require(room.StartAt > call.Now, "This war has begun.");
    const GuildView& guild = call.Role.Guild;
    room.ClientId = call.Role.GuildId;
    room.ClientIcon = guild.Own.Icon;
    room.ClientName = guild.Own.Name;
    room.ClientPower = static_cast<int>(static_cast<int64_t>(guild.Own.Power) * share / 100);
    // The client's fields must be filled in by now, since the war is started from this room.
    StartRoomWar(call.Role.Wars.Edit().Guild, room, call.Role.GuildId);
    ++call.Role.Guild.DailyWars;
}

void DestroyRoom(Call& call)
{
    const int roomId = call.Int(0);
    RequireOfficer(call);
    WarRoom& room = FindRoom(call, roomId);
    Require(room.HostId == call.Role.GuildId, "This is not your guild's room.");
    Require(room.ClientId == 0, "Another guild has accepted this room.");
    // Matches by the id, not through `room`, because erasing moves the elements which that
    // reference points into. Do not use `room` after this.
    std::erase_if(call.Role.WarRooms.Rooms, [roomId](const WarRoom& found) { return found.Id == roomId; });
    call.Role.WarRooms.AcceptAt = 0;
}

void UnlockAction(Call&) {}

void SelectMembers(Call& call)
{
    const std::vector<std::string> chosen = call.Request.getArrayString(0);
    RequireOfficer(call);
    const std::vector<GuildPerson> members = MembersOf(call.World, call.Role);
    // Every id is checked before the list is stored, so one stranger leaves the earlier choice as
    // it was. An empty list passes and clears the choice.
    for (const std::string& userId : chosen)
        Require(std::ranges::find(members, userId, &GuildPerson::UserId) != members.end(),
                "That player is not in your guild.");
    call.Role.Guild.WarMembers = chosen;
    GuildChanged(call, "The members for the war were chosen.");
}

void AssignTitle(Call& call)
{
    const std::string userId = call.String(0);
    const int titleId = call.Int(1);
    RequireOfficer(call);
    Require(titleId >= 1 && titleId <= NoTitle, "No such title.");
    const std::vector<GuildPerson> members = MembersOf(call.World, call.Role);
    const auto member = std::ranges::find(members, userId, &GuildPerson::UserId);
    Require(member != members.end(), "That player is not in your guild.");
    std::vector<std::string>& titles = call.Role.Guild.WarTitles;
    // Gives the list slots 0 to NoTitle - 1, so each real title id is a valid index even when no
    // title was given before.
    titles.resize(NoTitle);
    // Clearing the player's old slot first keeps him to one title. The new slot is then
    // overwritten, so its former holder loses it; for NoTitle the clearing is all that happens.
    std::ranges::replace(titles, userId, std::string());
    if (titleId != NoTitle)
        titles[static_cast<size_t>(titleId)] = userId;
    GuildChanged(call, Format("{0} has a new war title.", member->Name));
}

void SetupGuildWarForce(Call& call)
{
    RequireRole(call, GuildModel::FuncMember);
    call.Role.WarRooms.GuildWarForce = WarForceOf(call);
}

void SetupDovavOzuForce(Call& call)
{
    call.Role.WarRooms.DovavOzuForce = WarForceOf(call);
}

void FetchMatches(Call& call)
{
    AddMatches(call.Reply, call.Role.WarRooms);
}

void RegisterMatch(Call& call)
{
    const int matchId = call.Int(0);
    WarRoomView& wars = call.Role.WarRooms;
    WarMap& map = call.Role.Wars.Edit().DovavOzu;
    // Slot 0 stands for no match.
    Require(matchId >= 1 && matchId < static_cast<int>(wars.Matches.size()), "No such match.");
    WarMatch& match = wars.Matches[static_cast<size_t>(matchId)];
    Require(match.Members < MatchMembers, "This match is full.");
    // Registration stays open after the start, until MatchOpenSeconds have passed.
    Require(match.StartAt + MatchOpenSeconds > call.Now, "This match is over.");
    Require(map.RoomId != matchId, "You are registered for this match already.");
    // Changing from match 2 to match 3 takes one from the count of 2 and adds one to that of 3.
    // The old id has to be read here, before BeginWar gets the map with the new one.
    if (map.RoomId > 0 && map.RoomId < static_cast<int>(wars.Matches.size()))
        --wars.Matches[static_cast<size_t>(map.RoomId)].Members;
    ++match.Members;
    // The match's map is the DovavOzu war's, the player on its second side.
    BeginWar(map, matchId, map.TeamA, map.TeamB, map.IconA, map.IconB, match.StartAt, match.StartAt + MatchOpenSeconds);
    // Makes the counts due at once for the next TakeMatchesPush.
    wars.MatchesPushAt = call.Now;
}

} // namespace

// Reads one troop for each of the role's bases, keyed by base number, and throws nothing half-done
// at the caller: the force is stored only once every troop has passed.
std::map<int, std::vector<int>> WarForceOf(const Call& call)
{
    std::map<int, std::vector<int>> force;
    std::set<int> heroes;
    for (int base = 0; base < call.Role.Bases; ++base) {
        std::vector<int> troop = call.Request.getArrayInt(base);
        // A missing or short troop is filled up with zeros and a longer one cut, so the indexes
        // below are always valid.
        troop.resize(PackTroopParams::COUNT);
        const int heroId = troop[PackTroopParams::HERO_ID];
        const int soldier = troop[PackTroopParams::SOLDIER_ID];
        const int number = troop[PackTroopParams::DEPLOYED_NUMBER];
        Require(number >= 0 && number <= WarSoldiers, "A troop cannot have that many soldiers.");
        // No hero and no soldiers means an empty troop, which skips these checks. Soldiers without
        // a hero do not pass, as hero 0 must then be among the role's heroes.
        if (heroId > 0 || number > 0) {
            Require(call.Role.Heroes.contains(heroId), "This hero does not serve you.");
            Require(heroes.insert(heroId).second, "A hero can lead one troop only.");
            // The range is tested first, so that the index into SoldierLevels is valid; a level of
            // 0 means not unlocked.
            Require(soldier >= SoldierType::Peasant && soldier <= SoldierTypeCount &&
                        call.Role.SoldierLevels[static_cast<size_t>(soldier)] > 0,
                    "You do not command those soldiers.");
        }
        // Empty troops are stored too, so the force has an entry for every base.
        force[base] = troop;
    }
    return force;
}

std::optional<FBEncode> TakeMatchesPush(Role& role, int64_t now)
{
    WarRoomView& wars = role.WarRooms;
    // Zero means that nothing is waiting; a later time is left for a later call.
    if (wars.MatchesPushAt == 0 || wars.MatchesPushAt > now)
        return std::nullopt;
    // Cleared so that the push goes out once. Several registrations before this call share one
    // push, with the counts as they are now.
    wars.MatchesPushAt = 0;
    FBEncode push;
    return AddMatches(push, wars);
}

HandlerTable WarRoomHandlers()
{
    // For either war, the two force commands share one handler and so the same checks.
    return {{Command::LmcFetchRooms, FetchRooms},         {Command::LmcUpdatePower, UpdatePower},
            {Command::LmcCreateRoom, CreateRoom},         {Command::LmcJoinRoom, JoinRoom},
            {Command::LmcDestroyRoom, DestroyRoom},       {Command::LmcUnlockAction, UnlockAction},
            {Command::LmcSelectMembers, SelectMembers},   {Command::LmcAssignTitle, AssignTitle},
            {Command::LmcSetupForce, SetupGuildWarForce}, {Command::LmcSetupBattleForce, SetupGuildWarForce},
            {Command::TdcSetupForce, SetupDovavOzuForce}, {Command::TdcSetupBattleForce, SetupDovavOzuForce},
            {Command::TdcMatches, FetchMatches},          {Command::TdcRegister, RegisterMatch}};
}

} // namespace velmor::sandbox
