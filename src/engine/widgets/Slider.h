#pragma once

#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

/// A layout's `Slider` or `ProgressBar`. The value always lies in the range, which is 0 to 1 at first.
class Slider : public Widget<Slider> {
public:
    using Widget::Widget;

    double Value() const;
    int WholeValue() const { return RoundToInt(Value()); }
    void SetValue(double value) const;
    void SetValueSilently(double value) const;

    /// Raises the event when this moves the value.
    void SetRange(double minimum, double maximum) const;
    double Minimum() const;
    double Maximum() const;
    void SetInteractable(bool interactable) const;

    Signal<double>& OnChanged() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Slider(node).OnChanged(); }
};

} // namespace velmor
