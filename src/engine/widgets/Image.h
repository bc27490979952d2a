#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Fields.h"

namespace velmor {

/// A layout's `Picture`.
class Image : public Widget<Image> {
public:
    using Widget::Widget;

    void SetSprite(const Sprite& sprite) const;
    Sprite GetSprite() const;

    /// Multiplies the picture's colours.
    void SetColor(Color tint) const;
    Color GetColor() const;
    void SetGrey(bool grey) const;

    /// How much of the picture is drawn, from 0 to 1, in the way the layout's `fillMode` says.
    void SetFillAmount(float amount) const;
    float FillAmount() const;

    void SetNativeSize() const;

    /// Shows how that part of the screen looks now, without what lies over or under it, until the next `SetSprite`. An
    /// inactive subject is shown as it would look active.
    void Capture(const Node& subject) const;

    static bool Matches(const Node& node);
};

} // namespace velmor
