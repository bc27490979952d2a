#pragma once

#include "engine/Widgets.h"

namespace velmor {

constexpr int MaxMorale = 100;
/// At or below this the player is warned.
constexpr int LowMorale = 50;

/// The army's morale as a figure and a bar, both red while it is low.
class MoraleGauge final : public Controller {
public:
    void Show(int value) const;

private:
    Label morale{this, "morale"};
    Slider slider{this, "slider"};
};

} // namespace velmor
