#pragma once

#include "engine/Widgets.h"

#include <string>

namespace velmor {

/// A text field for platforms whose keyboard service edits the text outside the game. Elsewhere, use `Input`.
class InputWSA final : public Controller {
public:
    /// The field that the keyboard service should be editing; null while there is none.
    static Weak<InputWSA> CurrentInput();
    /// The keyboard service's answer.
    static void InputEnd(std::string text, bool submit);

    /// What a tap does.
    void InputOpen();

    const std::string& Value() const { return value; }
    void SetValue(std::string text);

    bool IsInteractable() const { return field.IsInteractable(); }
    void SetInteractable(bool interactable) const { field.SetInteractable(interactable); }

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;

private:
    void UpdateValue() const;

    const bool isPassword = Property<bool>("isPassword");
    Button field{this, {}, &InputWSA::InputOpen};
    std::string value;
};

} // namespace velmor
