#pragma once

#include <private/qquickrectangle_p.h>

namespace velmor {

/// The raised surface of buttons, bars and tiles: shaded from a lighter to a darker tone of `base`. The shading is
/// made here rather than as a Gradient of the layout, which would make three more objects and two bindings for every
/// button and tile.
class FaceItem : public QQuickRectangle {
    Q_OBJECT
    Q_PROPERTY(QColor base READ base WRITE setBase NOTIFY baseChanged)

public:
    explicit FaceItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor base() const { return baseColor; }
    void setBase(const QColor& color);

Q_SIGNALS:
    void baseChanged();

private:
    void classBegin() override;
    void Shade();

    // Children of this item, which owns them.
    QQuickGradient* shading;
    QQuickGradientStop* top;
    QQuickGradientStop* bottom;
    QColor baseColor;
};

} // namespace velmor
