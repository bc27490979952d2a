#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

/// A fight or an item use in a war or a siege. It carries one wording for each side.
class LMCLog : public InstanceModel {
public:
    /// The rows of `LMCLogInfo` that the tile-map wars use. The siege has kinds of its own.
    enum Kind { AttackWon = 1, AttackLost, DefenceWon, DefenceLost, ItemUsed, ItemSuffered };

    LMCLog();

    Field<int> Id{this, 0};
    /// The cell where it happened.
    Field<int> Pos{this, 1};
    /// The attacker's guild or team.
    Field<int> AtkGuild{this, 2};
    Field<int> AtkTitle{this, 3};
    Field<std::string> AtkName{this, 4};
    Field<int> DefTitle{this, 5};
    Field<std::string> DefName{this, 6};
    Field<int> AtkPoint{this, 7};
    Field<int> AtkSriptId{this, 8};
    Field<int> ItemId{this, 9};
    /// The kind shown to the attacker's side, and the one shown to everybody else.
    Field<int> AtkText{this, 10};
    Field<int> DefText{this, 11};
    Field<int> DefScriptId{this, 12};
    Field<int> DefPoint{this, 13};
};

} // namespace velmor
