/*
 * Forwards to the SliderItem behind the node, which holds the range and the value and does the
 * clamping.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/ControlItem.h"

namespace velmor {

bool Slider::Matches(const Node& node)
{
    return qobject_cast<SliderItem*>(&ItemOf(node)) != nullptr;
}

double Slider::Value() const
{
    return ItemOf<SliderItem>(*this).value;
}

void Slider::SetValue(double value) const
{
    ItemOf<SliderItem>(*this).Set(value, true);
}

void Slider::SetValueSilently(double value) const
{
    ItemOf<SliderItem>(*this).Set(value, false);
}

void Slider::SetRange(double minimum, double maximum) const
{
    State().Write("from", minimum);
    State().Write("to", maximum);
    // Both ends must be written first, since Set clamps against them. A value of 0.8 under a new
    // range of 2 to 5 becomes 2 and raises the event; a value that already fits changes nothing.
    SetValue(Value());
}

double Slider::Minimum() const
{
    return ItemOf<SliderItem>(*this).from;
}

double Slider::Maximum() const
{
    return ItemOf<SliderItem>(*this).to;
}

void Slider::SetInteractable(bool interactable) const
{
    SetProperty("interactable", interactable);
}

Signal<double>& Slider::OnChanged() const
{
    return ItemOf<SliderItem>(*this).onChanged;
}

} // namespace velmor
