#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

/// The guild scene.
class GuildSceneState final : public StateHandler {
public:
    void Enter() override;
};

/// The hub of the wars between players.
class ActivityState final : public StateHandler {
public:
    void Enter() override;
};

} // namespace velmor
