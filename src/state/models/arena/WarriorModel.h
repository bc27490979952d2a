#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

/// A player in the arena's bracket or in the siege's sortie list.
class WarriorModel : public InstanceModel {
public:
    WarriorModel();

    Field<int> Id{this, 0};
    Field<std::string> UserId{this, 1};
    Field<std::string> UserName{this, 2};
    Field<int> Power{this, 3};
    Field<int> WarlordId{this, 8};
    /// 0 until the warrior activates morale this season.
    Field<int> ActiveMoraleRound{this, 13};
};

} // namespace velmor
