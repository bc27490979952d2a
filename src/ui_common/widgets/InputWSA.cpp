#include "ui_common/widgets/InputWSA.h"

#include "base/Strings.h"
#include "engine/core/Time.h"

#include <optional>
#include <utility>

namespace velmor {
namespace {

/// The tap that closes the keyboard with a submit must not open a field that lies under it.
constexpr double SecondsBeforeReopening = 1;

Weak<InputWSA> currentInput;
std::optional<double> lastSubmitInput;

bool WasJustSubmitted()
{
    // A new scene starts the frame clock again.
    return lastSubmitInput && Time::Now() >= *lastSubmitInput &&
           Time::Now() < *lastSubmitInput + SecondsBeforeReopening;
}

} // namespace

VELMOR_CONTROLLER(InputWSA);

Weak<InputWSA> InputWSA::CurrentInput()
{
    return currentInput;
}

void InputWSA::InputEnd(std::string text, bool submit)
{
    // Closed first, so that a listener may open another field.
    const Weak<InputWSA> edited = std::exchange(currentInput, nullptr);
    if (edited)
        edited->SetValue(std::move(text));
    if (edited && submit) {
        edited->OnSubmit(edited->value);
        lastSubmitInput = Time::Now();
    }
}

void InputWSA::InputOpen()
{
    if (!WasJustSubmitted())
        currentInput = this;
}

void InputWSA::SetValue(std::string text)
{
    if (text == value)
        return;
    value = text;
    UpdateValue();
    OnValueChanged(text);
}

void InputWSA::UpdateValue() const
{
    field.SetCaption(isPassword ? std::string(Utf16Length(value), '*') : value);
}

} // namespace velmor
