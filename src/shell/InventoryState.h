#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

/// The bag.
class InventoryState final : public StateHandler {
public:
    void Enter() override;
};

} // namespace velmor
