#pragma once

#include "engine/Widgets.h"

namespace velmor {

struct AmountRange {
    std::int64_t Minimum = 0;
    std::int64_t Maximum = 0;
};

/// A whole number chosen with a slider, a field, and minus, plus and max buttons.
class AmountPicker final : public Controller {
public:
    /// What can be chosen; the field takes a minus sign when the minimum is negative. Holds the amount to it, silently.
    void SetRange(AmountRange allowed) { SetRange(allowed, allowed); }
    /// For a slider whose ends stand for other values: it stops where either range does, the field only at `allowed`.
    void SetRange(AmountRange allowed, AmountRange sliderEnds);

    std::int64_t Amount() const { return amount; }
    /// Held to the range. Raises no event.
    void SetAmount(std::int64_t value);

    /// Locks the slider and its buttons. The field stays open.
    void SetSliderInteractable(bool interactable);
    /// Draws the number in the warning colour.
    void SetWarning(bool warning) const;
    /// Rich text after the field, such as "/1,200".
    void SetSuffix(std::string_view text) const;

    /// The player changed the amount.
    Signal<std::int64_t> OnChanged;

private:
    void OnCreate() override;
    void Decrease() { Choose(amount - 1); }
    void Increase() { Choose(amount + 1); }
    void Maximize() { Choose(SliderStop()); }
    void Slide(double share);
    void Type(const std::string& text);
    void EndTyping(const std::string& text);

    void Choose(std::int64_t value);
    std::int64_t SliderStop() const;
    void RefreshSlider() const;

    Slider slider{this, "slider", &AmountPicker::Slide};
    Input input{this, "input", &AmountPicker::Type};
    Label suffix{this, "suffix"};
    Button buttonMinus{this, "buttonMinus", &AmountPicker::Decrease};
    Button buttonPlus{this, "buttonPlus", &AmountPicker::Increase};
    Button buttonMax{this, "buttonMax", &AmountPicker::Maximize};

    AmountRange range;
    AmountRange sliderRange;
    std::int64_t amount = 0;
    bool sliderInteractable = true;
};

} // namespace velmor
