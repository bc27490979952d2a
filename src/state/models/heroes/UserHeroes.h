#pragma once

#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor {

class UserHeroes : public SyncModel {
public:
    Field<SyncMapModel<HeroModel>> Heroes{this, 0};
    /// The holder of each general's title, below 1 for nobody. An absent title is not yet active.
    Field<SyncMapPrimitive<int>> Titles{this, 1};
    Field<int> WarlordId{this, 3};
};

} // namespace velmor
