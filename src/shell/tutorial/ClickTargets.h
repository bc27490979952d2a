#pragma once

#include "base/Vector2.h"
#include "engine/scene/Node.h"

#include <span>

namespace velmor {

class TutorialClickUI;

/// The kinds of target differ between the tutorials' steps and the guide's clicks.
enum class TargetTable { Tutorial, Guide };

enum class TargetState {
    Found,
    /// Its cell or map is not there yet: look again next frame.
    Retry,
    /// The data names nothing on this screen.
    None,
};

enum ArrowDir { ArrowDown = 0, ArrowUp = 1, ArrowSlider = 2 };

struct ClickTarget {
    TargetState State = TargetState::None;
    Node Target;
    int Arrow = ArrowDown;
    Vector2 SpotExtra;
    /// The step completes when this slider reaches exactly 1.
    bool IsSlider = false;
};

/// The target of a step's `IntParams` ([0] kind, [1] region index, [2] arrow) on a loaded screen. A kind that points at
/// a home map castle centres the map on it where the table says so. `kingdomId` picks the per-kingdom lists.
ClickTarget ResolveClickTarget(const Node& screen, const TutorialClickUI& clickUI, std::span<const int> intParams,
                               TargetTable table, int kingdomId);

} // namespace velmor
