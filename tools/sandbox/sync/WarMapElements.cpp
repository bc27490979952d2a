/*
 * Writes the player's state in two wars for the client: the guild war under keys 15 to 28 of the
 * first element, the DovavOzu war under keys 2 to 21 of the last one.
 */
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

FBEncode& AddWarMapValues(FBEncode& element, const Role& role, FBEncode& dovavOzuElement)
{
    const WarPlayer& guild = role.Wars->Guild.Player;
    const WarMap& guildMap = role.Wars->Guild;
    // The merit is the war purse's, which the shop spends.
    element.addInt(15, guild.Strong)
        .addLong(16, guild.LockTo)
        .addInt(17, guild.Position)
        .addInt(20, guildMap.RoomId)
        .addMapInt(21, EntriesOf(guild.DelayItems))
        .addInt(23, guild.LastAction)
        .addArrayLong(24, {guildMap.StartAt, guildMap.StopAt})
        .addInt(25, guild.PeakCongHuan)
        .addBoolean(26, guild.ViewOnly)
        .addLong(28, guild.DiedAt);
    // The keys run 13 below those above up to ViewOnly (15 becomes 2, 26 becomes 13), but DiedAt
    // goes from 28 to 19, so no single offset covers them all.
    const WarMap& match = role.Wars->DovavOzu;
    const WarPlayer& own = match.Player;
    dovavOzuElement.addInt(2, own.Strong)
        .addLong(3, own.LockTo)
        .addInt(4, own.Position)
        .addInt(7, match.RoomId)
        .addMapInt(8, EntriesOf(own.DelayItems))
        .addInt(10, own.LastAction)
        .addArrayLong(11, {match.StartAt, match.StopAt})
        .addInt(12, own.PeakCongHuan)
        .addBoolean(13, own.ViewOnly)
        .addInt(17, match.TeamB)
        .addInt(18, own.Title)
        .addLong(19, own.DiedAt)
        .addInt(21, match.StrongMax);
    // The other element is filled in place and not attached here.
    return element;
}

} // namespace velmor::sandbox
