#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// A number with a label for each digit and separator, which can roll upward one unit at a time.
class NumberRun final : public Controller {
public:
    /// Rolls to a higher value when `run` is set; jumps otherwise.
    void SetValue(int newValue, bool run);
    int Value() const { return value; }

private:
    void OnCreate() override { RefreshNumber(false); }
    /// Hiding the number ends its roll, so it catches up when it shows again.
    void OnEnable() override { RefreshNumber(false); }
    void RefreshNumber(bool run);
    Routine Roll();
    void Draw(int number);

    Template<Label> elements{this, "elements"};
    int value = 0;
    int currentValue = -1;
};

} // namespace velmor
