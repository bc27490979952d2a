#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

/// A radar chart of four values, each held to 0..1, clockwise from the left.
class DiamondGraph : public Widget<DiamondGraph> {
public:
    using Widget::Widget;

    void Setup(float a, float b, float c, float d) const { SetProperty("values", std::vector{a, b, c, d}); }

    static bool Matches(const Node& node) { return node.HasProperty("axes") && node.Property<int>("axes") == 4; }
};

} // namespace velmor
