#pragma once

#include "framework/sync/SyncModel.h"

namespace velmor {

/// The public record of a player: one's own, or another's inside a report or a fight script.
class IndexModel : public SyncModel {
public:
    static constexpr int FinishedTutorialStep = 1000;

    Field<std::string> UserId{this, 1};
    /// The name that other players see.
    Field<std::string> RoleId{this, 2};
    Field<int> KingdomId{this, 9};
    Field<int64_t> Glory{this, 10};
    Field<int64_t> ShieldTo{this, 12};
    Field<int> GuildType{this, 13};
    Field<int> TutorialStep{this, 14};
    Field<int> GuildId{this, 15};
    /// The hero whose portrait stands for the player.
    Field<int> Warlord{this, 16};
    Field<std::string> GuildName{this, 17};
    Field<bool> GotTutorialReward{this, 19};
    Field<int> GuildFunc{this, 21};
    Field<int> TutorialVersion{this, 23};

    bool TutorialFinished() const { return TutorialStep() == FinishedTutorialStep; }
    /// Seconds of shield left; 0 or less without one.
    int ShieldTimer(int64_t now) const { return static_cast<int>(ShieldTo() - now); }
};

} // namespace velmor
