#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/BattleRecords.h"

namespace velmor::sandbox {

/// One turn with its keys, and its losses on either side.
struct FoughtTurn {
    std::map<int, int> Keys;
    int AttackerLoss = 0;
    int DefenderLoss = 0;
};

struct FoughtRound {
    int AtkId = 0;
    int DefId = 0;
    bool AttackerWon = false;
    std::vector<FoughtTurn> Turns;
};

/// A fight as it went, the same every time for the same fight: its id seeds the dice.
struct FoughtBattle {
    std::vector<FoughtRound> Rounds;
    /// The soldiers left in each slot.
    std::vector<int> AttackerLeft;
    std::vector<int> DefenderLeft;
    bool AttackerWon = false;
};

FoughtBattle FightOut(const Fight& fight);
/// Writes the outcome into the fight: who won, and each troop's soldiers left and tactic success.
void Resolve(Fight& fight);
/// The script as the one side sees it: the defender's copy has its losses in the viewer's key.
FBEncode ScriptOf(const Fight& fight, bool viewerAttacks);

FBEncode IndexOf(const FightSide& side);

} // namespace velmor::sandbox
