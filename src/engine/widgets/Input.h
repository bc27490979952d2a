#pragma once

#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

/// A text field. It parses no tags. With `digits: true` it holds a whole number, negative with `allowNegative`.
class Input : public Widget<Input> {
public:
    using Widget::Widget;

    std::string GetText() const;
    void SetText(std::string_view text) const;
    void SetTextSilently(std::string_view text) const;

    /// The number typed, held to the range; an empty field counts as 0.
    std::int64_t Amount(std::int64_t minimum, std::int64_t maximum) const;

    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit) const;
    int CharacterLimit() const;
    void SetPassword(bool password) const;
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    void Focus() const;

    Signal<const std::string&>& OnChanged() const;
    /// The player pressed Enter.
    Signal<const std::string&>& OnSubmit() const;
    /// The player pressed Enter or left the field.
    Signal<const std::string&>& OnEndEdit() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Input(node).OnChanged(); }
};

} // namespace velmor
