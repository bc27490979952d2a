#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/BattleRecords.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The turns that scouting and attacking a player cost.
constexpr int ScoutTurns = 3;
constexpr int AttackTurns = 10;
/// Bases that a new role may fill.
constexpr int StartingBases = 5;

/// Forty rivals around the player, each with a defence, and a past: attacks both ways, a camp, scouts.
void SetUpBattles(Role& role);

/// The player's side of a fight. `troops` come as the client sends them; damage and hit points are filled in.
FightSide PlayerSide(const Role& role, std::vector<FightTroop> troops, const std::vector<int>& damage,
                     const std::vector<int>& hitPoints);
FightSide RivalSide(const Rival& rival, const std::vector<std::vector<int>>& troops);
/// Camp `index` of a castle: its force's troops, led by the heroes of the kingdom that holds the castles.
FightSide CampSide(int castleId, int index, int64_t now);
/// The battle map of a rival's castle.
int RivalMap(const Rival& rival);

/// What the player's side of a fight gives it: soldiers lost, hero experience gained, and for a win, loot.
FightReward SettleFight(Role& role, const FightSide& side, bool won, int seed);
/// A campaign castle taken: it becomes the player's, and its neighbours may be attacked next.
void TakeCastle(Role& role, int castleId);

/// The scout text for a level: each kind of news up to the level.
std::string ScoutText(const Rival& rival, int level);

/// Reports and scout reports, in the battle element.
FBEncode& AddBattleRecords(FBEncode& element, const Role& role);
FBEncode RivalIndex(const Rival& rival);

} // namespace velmor::sandbox
