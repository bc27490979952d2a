#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

/// Four fights between two warriors, who are named by user id.
class ArenaDuel : public InstanceModel {
public:
    ArenaDuel();

    Field<int> Id{this, 0};
    Field<std::string> TeamA{this, 1};
    /// Empty when the first warrior has no opponent.
    Field<std::string> TeamB{this, 2};
    /// Empty while the duel is undecided.
    Field<std::string> Winner{this, 3};
    /// The bonuses are in percent.
    Field<int> TeamABuffDMG{this, 4};
    Field<int> TeamABuffHP{this, 5};
    Field<int> TeamBBuffDMG{this, 6};
    Field<int> TeamBBuffHP{this, 7};
    Field<int> TeamAVote{this, 8};
    Field<int> TeamBVote{this, 9};
    Field<int> TeamAWin{this, 10};
    Field<int> TeamBWin{this, 11};

    /// What the server holds of the duel's fights. The win counts say nothing of it: a fight may be drawn.
    enum class Fights { NotFought, Bye, Fought };
    Fights Record() const;
};

} // namespace velmor
