#include "engine/widgets/qt/GradientLabelItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace velmor {
namespace {

constexpr qreal OutlineWidth = 4;
/// Keeps the letters sharp in a window of up to twice the reference size.
constexpr qreal Oversampling = 2;

} // namespace

GradientLabelItem::GradientLabelItem()
{
    setAntialiasing(true);
    connect(this, &GradientLabelItem::changed, this, [this] {
        const QFontMetricsF metrics(font);
        setImplicitSize(metrics.horizontalAdvance(text) + 2 * OutlineWidth, metrics.height() + OutlineWidth);
        polish();
    });
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void GradientLabelItem::updatePolish()
{
    setTextureSize((size() * Oversampling).toSize());
    update();
}

void GradientLabelItem::paint(QPainter* painter)
{
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(-metrics.horizontalAdvance(text) / 2, (metrics.ascent() - metrics.descent()) / 2, font, text);
    const QRectF bounds = letters.boundingRect();
    if (bounds.isEmpty())
        return;

    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setStops({{0, topColor}, {1, bottomColor}});
    const qreal shrink = std::min(1.0, width() / implicitWidth());
    painter->translate(width() / 2, height() / 2);
    painter->scale(shrink, shrink);
    painter->strokePath(letters, QPen(outlineColor, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->fillPath(letters, gradient);
}

} // namespace velmor
