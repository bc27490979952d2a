#pragma once

#include "base/Signal.h"
#include "base/Vector2.h"
#include "engine/scene/Fields.h"

namespace velmor {

class Button : public Widget<Button> {
public:
    using Widget::Widget;

    /// A button that is not interactable is drawn grey.
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    /// Draws it grey although it still takes taps.
    void SetGrey(bool grey) const;

    /// Plain text.
    void SetCaption(std::string_view caption) const;
    bool IsPressed() const;
    /// Where the last click landed, from the button's centre, y up: for a map that acts on the spot tapped.
    Vector2 ClickPosition() const;

    Signal<>& OnClick() const;
    Signal<>& OnPress() const;
    /// Whenever a press ends, also when the pointer was dragged away or the button went inactive. Before `OnClick`.
    Signal<>& OnRelease() const;
    /// Once, when a press has lasted half a second.
    Signal<>& OnHold() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Button(node).OnClick(); }
};

} // namespace velmor
