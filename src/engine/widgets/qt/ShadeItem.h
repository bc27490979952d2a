#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>

namespace velmor {

/// A colour over the whole item but for a hole, painted as one shape. Parts placed side by side would each round
/// their shared edges to pixels on their own at a fractional scale, and both cover the row between them, darker.
class ShadeItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    /// In the item's coordinates; what lies outside the item is ignored.
    Q_PROPERTY(QRectF hole MEMBER hole NOTIFY changed)

public:
    ShadeItem();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void updatePolish() override;

    QColor color;
    QRectF hole;
};

} // namespace velmor
