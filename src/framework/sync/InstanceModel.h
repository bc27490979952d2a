#pragma once

#include "framework/sync/SyncModel.h"

namespace velmor {

/// A model with an identity. A derived class supplies it by declaring `Field<int> Id{this, key};`.
class InstanceModel : public SyncModel {};

} // namespace velmor
