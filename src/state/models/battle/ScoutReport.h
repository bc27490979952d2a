#pragma once

#include "framework/sync/InstanceModel.h"
#include "state/models/player/IndexModel.h"

namespace velmor {

class ScoutReport : public InstanceModel {
public:
    Field<int64_t> CreateAt{this, 0};
    Field<int> Id{this, 1};
    Field<IndexModel> EnemyInfo{this, 2};
    Field<std::string> ScoutResult{this, 3};
    /// False when the other player scouted this one.
    Field<bool> IsMyScout{this, 4};
    Field<int> Level{this, 5};
};

} // namespace velmor
