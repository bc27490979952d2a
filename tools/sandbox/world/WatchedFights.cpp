/*
 * Stages fights whose winner is given beforehand and tells from which side a role reads them.
 * InventedSide lends a ladder rival's force to a made-up fighter, and WatchedFight resolves the
 * fight again and again until the wanted side wins or its rounds run out.
 */
#include "sandbox/world/WatchedFights.h"

#include "sandbox/world/BattleScript.h"
#include "sandbox/world/BattleWorld.h"
#include "state/models/battle/PackTroopParams.h"

namespace velmor::sandbox {

namespace {

/// Doublings enough to turn any fight of the ladder's forces.
constexpr int MaxReinforcements = 8;

void Reinforce(FightSide& side)
{
    // Troops too short to have a deployed number are passed over.
    for (FightTroop& troop : side.Troops)
        if (troop.size() > PackTroopParams::DEPLOYED_NUMBER)
            troop[PackTroopParams::DEPLOYED_NUMBER] *= 2;
}

} // namespace

FightSide InventedSide(const Role& role, const std::string& userId, const std::string& name, int guildId, int seed)
{
    const auto& rivals = role.Battles->Rivals;
    FightSide side;
    if (!rivals.empty()) {
        // The sign is dropped to keep the index in range: seed -7 with 5 rivals picks index 2.
        // Without rivals the side keeps its default force.
        const auto pick = static_cast<size_t>(seed < 0 ? -seed : seed) % rivals.size();
        side = RivalSide(rivals[pick], {});
    }
    side.UserId = userId;
    side.Name = name;
    side.GuildId = guildId;
    side.GuildName.clear();
    return side;
}

Fight WatchedFight(int id, int64_t at, FightSide attacker, FightSide defender, bool attackerWon)
{
    Fight fight;
    fight.Id = id;
    fight.At = at;
    fight.Attacker = std::move(attacker);
    fight.Defender = std::move(defender);
    Resolve(fight);
    // Eight doublings multiply the troops by up to 256; after that the last result stands.
    for (int i = 0; i < MaxReinforcements && fight.AttackerWon != attackerWon; ++i) {
        Reinforce(attackerWon ? fight.Attacker : fight.Defender);
        Resolve(fight);
    }
    return fight;
}

bool ViewedByAttacker(const Fight& fight, const Role& viewer)
{
    // Own ids come before the guild, so a defender attacked by a guild mate still reads his own
    // side.
    if (fight.Attacker.UserId == viewer.UserId)
        return true;
    if (fight.Defender.UserId == viewer.UserId)
        return false;
    return fight.Attacker.GuildId == viewer.GuildId;
}

} // namespace velmor::sandbox
