#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

class ScrollView : public Widget<ScrollView> {
public:
    using Widget::Widget;

    /// From (0, 0) at the content's lower left to (1, 1) at its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position) const;
    void ScrollToTop() const { SetNormalizedPosition({0, 1}); }

    /// Brings a node of the content as near to the middle as the content's edges allow.
    void CenterOn(const Node& node) const;
    Vector2 ContentSize() const;
    void SetScrollEnabled(bool enabled) const;

    static bool Matches(const Node& node);
};

} // namespace velmor
