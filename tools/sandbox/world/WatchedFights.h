#pragma once

#include "sandbox/world/BattleRecords.h"

#include <cstdint>
#include <string>

namespace velmor::sandbox {

struct Role;

/// Someone whom the sandbox plays, as a fight shows them: the force of a rival of the player's ladder (chosen by
/// `seed`) under the fighter's own name and guild.
FightSide InventedSide(const Role& role, const std::string& userId, const std::string& name, int guildId, int seed);

/// A fight that a war's log tells of rather than one that the player asked for, kept so that its report and replay
/// can be served. It ends as the log says: the side that must win is reinforced until it does.
Fight WatchedFight(int id, int64_t at, FightSide attacker, FightSide defender, bool attackerWon);

/// Whether the viewer reads the fight from the attacker's side: its own, or its guild's.
bool ViewedByAttacker(const Fight& fight, const Role& viewer);

} // namespace velmor::sandbox
