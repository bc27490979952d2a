#pragma once

#include "base/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Fields.h"

#include <string>
#include <string_view>

namespace velmor {

/// A layout's `TileField`: a grid of cells drawn as one item, each with its ground and one of the layout's looks
/// (a tint and a border). What stands on the cells is the layout's own items above it.
class TileField : public Widget<TileField> {
public:
    using Widget::Widget;

    int Count() const;
    void SetGround(int index, const Sprite& ground) const;
    Sprite Ground(int index) const;
    /// Fades the tint to the look's, once the field is drawn; an index out of the field is ignored.
    void SetLook(int index, int look) const;
    int Look(int index) const;
    /// The tint as drawn now.
    Color Tint(int index) const;
    bool Fading(int index) const;
    /// The pill at the cell's bottom left with the field's badge icon and this text; empty for none.
    void SetBadge(int index, std::string_view text) const;
    std::string Badge(int index) const;

    static bool Matches(const Node& node);
};

} // namespace velmor
