/*
 * Sets up the board of guild war rooms and the day's match list, and turns an accepted room into a
 * war on the map. StartingWarRooms places its rooms in time relative to the guild war already
 * running. AcceptOwnRoom completes the player's open room and passes it to StartRoomWar, which
 * replaces the contents of the guild war map through BeginWar.
 */
#include "sandbox/world/WarRoomWorld.h"

#include "data/tables/war/TDCRoomInfo.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/GuildWorld.h"
#include "sandbox/world/WarMapWorld.h"

#include <algorithm>

namespace velmor::sandbox {

using namespace Calendar;

namespace {

constexpr int FirstRoomId = 300;
/// The players of the match under way on the tile map, the player among them.
constexpr int RunningMatchMembers = 37;
/// The board guild that answers a challenge of the player's guild.
constexpr int AcceptingGuildId = 12;

// The share is a percentage of the host's power. Multiplying in 64 bits matters: a power of
// 30,000,000 at 90 percent passes through 2,700,000,000, which a 32-bit int cannot hold.
WarRoom OpenRoom(int id, int64_t start, const GuildRecord& host, int share)
{
    return {.Id = id,
            .CreatedAt = start - Hour,
            .StartAt = start,
            .HostId = host.Id,
            .HostIcon = host.Icon,
            .HostName = host.Name,
            .HostPower = static_cast<int>(static_cast<int64_t>(host.Power) * share / 100)};
}

WarRoom RunningRoom(int id, int64_t start, const GuildRecord& host, const GuildRecord& client, int viewers)
{
    WarRoom room = OpenRoom(id, start, host, 100);
    room.ClientId = client.Id;
    room.ClientIcon = client.Icon;
    room.ClientName = client.Name;
    room.ClientPower = client.Power;
    room.Viewers = viewers;
    return room;
}

// The id must belong to a guild on the board, since the lookup's result is dereferenced directly.
const GuildRecord& Board(int id)
{
    return *FindBoardGuild(id);
}

} // namespace

WarRoomView StartingWarRooms(const GuildRecord& ownGuild, const WarMap& guildWar)
{
    WarRoomView view;
    // StartingWarMaps begins the guild war one minute before its own now, so adding the minute
    // recovers that time.
    const int64_t now = guildWar.StartAt + Minute;
    int id = FirstRoomId;
    // The first room shares its id with the war on the map. Braced lists are evaluated from left
    // to right, so the other eight get 300 to 307 in order, and the next free id is 308.
    view.Rooms = {
        RunningRoom(guildWar.RoomId, guildWar.StartAt, ownGuild, Board(guildWar.TeamB), 3),
        RunningRoom(id++, now - 10 * Minute, Board(11), Board(12), 27),
        RunningRoom(id++, now + 20 * Minute, Board(13), Board(16), 0),
        OpenRoom(id++, now + 40 * Minute, Board(15), 90),
        OpenRoom(id++, now + 75 * Minute, Board(17), 100),
        OpenRoom(id++, now + 2 * Hour, Board(18), 80),
        OpenRoom(id++, now + 3 * Hour, Board(19), 60),
        OpenRoom(id++, now + 4 * Hour, Board(20), 100),
        RunningRoom(id++, now + 5 * Hour, Board(21), Board(22), 1),
    };
    view.NextRoomId = id;
    view.Matches = DayMatches(now, DovavOzuMatchRoom);
    return view;
}

std::vector<WarMatch> DayMatches(int64_t now, int runningMatch)
{
    const int64_t dayStart = EndOf(Day, now) - Day;
    // Slot 0 stands first by its start, so that it is never shown.
    std::vector<WarMatch> matches{{0, dayStart - Day}};
    const int members[] = {64, 118, MatchMembers};
    size_t index = 0;
    // Inactive rows take no slot and do not advance the member counts, which repeat after three:
    // the fourth active match has 64 again.
    for (const TDCRoomInfo& info : TDCRoomInfo::All())
        if (info.Active != 0)
            matches.push_back({members[index++ % std::size(members)],
                               dayStart + int64_t{info.Hour} * Hour + int64_t{info.Minute} * Minute});
    // The lower bound keeps slot 0 in place, and the upper one turns a number that is too high
    // into an append. With four entries, 2 pushes the old slots 2 and 3 back by one, while 9
    // inserts at 4.
    const auto at =
        static_cast<std::ptrdiff_t>(std::clamp<size_t>(static_cast<size_t>(runningMatch), 1, matches.size()));
    matches.insert(matches.begin() + at, {RunningMatchMembers, now - 5 * Minute});
    return matches;
}

void StartRoomWar(WarMap& guildWar, const WarRoom& room, int ownGuildId)
{
    // Must precede BeginWar, which takes the player's side from the map.
    guildWar.Player.Side = room.HostId == ownGuildId ? 1 : 2;
    BeginWar(guildWar, room.Id, room.HostId, room.ClientId, room.HostIcon, room.ClientIcon, room.StartAt,
             room.StartAt + GuildWarSeconds);
}

void AcceptOwnRoom(WarRoomView& view, WarMap& guildWar, int ownGuildId)
{
    // Cleared even if no open room is found, so the pending acceptance is used up either way.
    view.AcceptAt = 0;
    const auto room = std::ranges::find_if(
        view.Rooms, [ownGuildId](const WarRoom& found) { return found.HostId == ownGuildId && found.ClientId == 0; });
    if (room == view.Rooms.end())
        return;
    const GuildRecord& guild = Board(AcceptingGuildId);
    room->ClientId = guild.Id;
    room->ClientIcon = guild.Icon;
    room->ClientName = guild.Name;
    room->ClientPower = guild.Power;
    // The client fields have to be filled by now, because the war copies its team and icon from
    // the room.
    StartRoomWar(guildWar, *room, ownGuildId);
}

} // namespace velmor::sandbox
