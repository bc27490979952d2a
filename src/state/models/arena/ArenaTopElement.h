#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

/// One row of an arena or siege ranking.
class ArenaTopElement : public InstanceModel {
public:
    ArenaTopElement();

    Field<int> Id{this, 0};
    Field<std::string> UserId{this, 1};
    Field<std::string> UserName{this, 2};
    /// The hero in the portrait, or the icon where guilds are ranked.
    Field<int> WarlordId{this, 3};
    Field<int> KingdomId{this, 4};
    /// Championships in the arena, the score in the siege.
    Field<int> Power{this, 5};
};

} // namespace velmor
