#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

/// A radar chart of eight values, each held to 0..1, clockwise from the left.
class OctagonGraph : public Widget<OctagonGraph> {
public:
    using Widget::Widget;

    void Setup(float a, float b, float c, float d, float e, float f, float g, float h) const
    {
        SetProperty("values", std::vector{a, b, c, d, e, f, g, h});
    }

    static bool Matches(const Node& node) { return node.HasProperty("axes") && node.Property<int>("axes") == 8; }
};

} // namespace velmor
