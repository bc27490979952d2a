#pragma once

#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

enum class TextAlignment { Left, Center, Right };

/// Shows the game's rich text (see RichText.h).
class Label : public Widget<Label> {
public:
    using Widget::Widget;

    void SetText(std::string_view richText) const;
    /// What `SetText` was given, or until then the layout's own text.
    std::string GetText() const;

    void SetColor(Color color) const;
    Color GetColor() const;
    /// Fills each line with a vertical gradient, in place of all colours, until the next `SetColor`. Lines do not wrap.
    void SetGradient(Color top, Color bottom) const;
    void SetAlignment(TextAlignment alignment) const;
    void SetFontSize(int pixels) const;

    /// The unwrapped width, and the height at the label's present width.
    Vector2 PreferredSize() const;

    /// The id of the link at that point on the screen; empty when there is none.
    std::string LinkAt(Vector2 screenPoint) const;
    Signal<const std::string&>& OnLinkClick() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Label(node).OnLinkClick(); }
};

/// One line of plain text filled with a vertical gradient.
class GradientLabel : public Widget<GradientLabel> {
public:
    using Widget::Widget;

    /// Tags are dropped.
    void SetText(std::string_view richText) const;
    void SetGradient(Color top, Color bottom) const;

    static bool Matches(const Node& node);
};

} // namespace velmor
