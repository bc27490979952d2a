#pragma once

namespace velmor {

class FightingScript;

/// Where a script stops being readable: the server sends complete scripts, but one that lacks a key, a slot, a hero
/// or a design row is shown up to the turn before and no further.
struct ScriptReach {
    /// Turns counted over the whole battle that can be shown; all of them when the script is complete.
    int Turns = 0;
    bool Complete = true;
};

ScriptReach CheckScript(const FightingScript& script);

} // namespace velmor
