/*
 * Draws text with a vertical colour gradient and an optional outline into a texture. A change of a
 * property measures the text anew for the implicit size and asks for a polish, as does a change of
 * width or height. The polish sizes the texture and requests the repaint, in which paint() places
 * the lines and PaintLine draws each.
 */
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
        const QSizeF letters = QFontMetricsF(font).size(0, text);
        setImplicitSize(letters.width() + 2 * Margin(), letters.height() + Margin());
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

qreal GradientLabelItem::Margin() const
{
    return outlineColor.alpha() > 0 ? OutlineWidth : 0;
}

qreal GradientLabelItem::LeftShare() const
{
    return alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? 1 : 0.5;
}

void GradientLabelItem::paint(QPainter* painter)
{
    const QFontMetricsF metrics(font);
    // Text too wide for the item is scaled down as a whole: an implicit width of 200 in 100 gives
    // 0.5.
    const qreal shrink = implicitWidth() > width() ? width() / implicitWidth() : 1;
    painter->translate(Margin() + (width() - 2 * Margin()) * LeftShare(), height() / 2);
    painter->scale(shrink, shrink);

    const QStringList lines = text.split('\n');
    // Zero is the item's middle here. With an ascent of 15 and two lines of 20, the first baseline
    // is at -5 and the block spans -20 to 20.
    qreal baseline = metrics.ascent() - metrics.height() * static_cast<qreal>(lines.size()) / 2;
    for (const QString& line : lines) {
        PaintLine(*painter, line, {-metrics.horizontalAdvance(line) * LeftShare(), baseline});
        baseline += metrics.height();
    }
}

void GradientLabelItem::PaintLine(QPainter& painter, const QString& line, QPointF baseline) const
{
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(baseline, font, line);
    const QRectF bounds = letters.boundingRect();
    if (bounds.isEmpty())
        return;

    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setStops({{0, topColor}, {1, bottomColor}});
    // The stroke is centred on the letters' edge and the fill then covers its inner half, so the
    // order matters.
    painter.strokePath(letters, QPen(outlineColor, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, gradient);
}

} // namespace velmor
