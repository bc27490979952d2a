#pragma once

namespace velmor {
class ClientModel;
class GuildModel;
} // namespace velmor

namespace velmor::DataHelper {

/// The `SoldierDetailInfo` row of a type at a level, or a fixed stand-in when there is none.
int FindSoldierDetailId(int soldierId, int soldierLevel);

// One soldier with the player's bonuses, for display. `guild` is null for a player without one.
int SoldierDmg(int soldierId, int soldierLevel, const ClientModel& client, const GuildModel* guild);
int SoldierHP(int soldierId, int soldierLevel, const ClientModel& client, const GuildModel* guild);

} // namespace velmor::DataHelper
