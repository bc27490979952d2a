/*
 * Keeps one whole number in step across a slider, a field and three buttons. Slider and buttons go
 * through `Choose`, typing through `Type`, and both raise `OnChanged` only when the amount
 * differs; `SetAmount` is silent. The allowed range bounds the amount, while the slider's range
 * maps its handle.
 */
#include "ui_common/widgets/AmountPicker.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(AmountPicker);

void AmountPicker::OnCreate()
{
    input.OnEndEdit().Add(Owned(&AmountPicker::EndTyping));
    // Starts at 0 to 0, which locks the slider and buttons until a real range is set.
    SetRange({});
}

void AmountPicker::SetRange(AmountRange allowed, AmountRange sliderEnds)
{
    // A maximum below the minimum is raised to it, so 1 to 0 becomes 1 to 1 and the clamp never
    // gets crossed bounds.
    range = {allowed.Minimum, std::max(allowed.Minimum, allowed.Maximum)};
    sliderRange = {sliderEnds.Minimum, std::max(sliderEnds.Minimum, sliderEnds.Maximum)};
    input.SetProperty("allowNegative", range.Minimum < 0);
    SetAmount(amount);
}

void AmountPicker::SetAmount(std::int64_t value)
{
    amount = Clamp(value, range.Minimum, range.Maximum);
    input.SetTextSilently(ToString(amount));
    RefreshSlider();
}

void AmountPicker::SetSliderInteractable(bool interactable)
{
    sliderInteractable = interactable;
    RefreshSlider();
}

void AmountPicker::SetWarning(bool warning) const
{
    GetNode().SetProperty("warning", warning);
}

void AmountPicker::SetSuffix(std::string_view text) const
{
    suffix.SetText(text);
    suffix.SetActive(!text.empty());
}

void AmountPicker::Slide(double share)
{
    const auto span = static_cast<double>(sliderRange.Maximum - sliderRange.Minimum);
    // Rounds up: on a slider from 1 to 5, a share of 0.3 gives 1 + ceil(1.2) = 3.
    Choose(sliderRange.Minimum + ToLong(std::ceil(share * span)));
}

void AmountPicker::Type(const std::string& text)
{
    // An empty field, a lone minus sign and the first digits of an allowed number stay as typed. Below the least
    // that can be chosen the field shows that least, so that it never reads other than what will be taken.
    const std::int64_t typed = ParseLong(text).value_or(0);
    if (typed > range.Maximum || typed < range.Minimum) {
        Choose(typed);
        return;
    }
    const std::int64_t before = std::exchange(amount, typed);
    RefreshSlider();
    if (amount != before)
        OnChanged(amount);
}

void AmountPicker::EndTyping(const std::string&)
{
    // Rewrites the field from the amount, so a field left empty where 0 is allowed ends as 0.
    SetAmount(amount);
}

void AmountPicker::Choose(std::int64_t value)
{
    const std::int64_t before = amount;
    SetAmount(value);
    if (amount != before)
        OnChanged(amount);
}

std::int64_t AmountPicker::SliderStop() const
{
    return std::min(range.Maximum, sliderRange.Maximum);
}

void AmountPicker::RefreshSlider() const
{
    slider.SetValueSilently(Ratio(static_cast<double>(amount - sliderRange.Minimum),
                                  static_cast<double>(sliderRange.Maximum - sliderRange.Minimum)));
    slider.SetInteractable(sliderInteractable && sliderRange.Maximum > sliderRange.Minimum);
    buttonMinus.SetInteractable(sliderInteractable && amount > range.Minimum);
    buttonPlus.SetInteractable(sliderInteractable && amount < range.Maximum);
    // Tests for a difference, not for less: with 100 allowed and a slider ending at 60, a typed 80
    // can still be brought to 60.
    buttonMax.SetInteractable(sliderInteractable && amount != SliderStop());
}

} // namespace velmor
