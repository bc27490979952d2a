/*
 * Paints a colour around a rectangular hole. Size or scale changes go through polish, which
 * resizes the texture before repainting; a new colour or hole just repaints.
 */
#include "engine/widgets/qt/ShadeItem.h"

#include "engine/scene/qt/Stage.h"

#include <QPainter>
#include <QPainterPath>

namespace velmor {

ShadeItem::ShadeItem()
{
    setAntialiasing(true);
    connect(this, &ShadeItem::changed, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(&Stage::Current().Root(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
}

void ShadeItem::updatePolish()
{
    // As sharp as the display draws the rest, so that the hole's edges are too.
    setTextureSize((size() * Stage::Current().PixelsPerUnit()).toSize());
    update();
}

void ShadeItem::paint(QPainter* painter)
{
    QPainterPath shade;
    // A point inside both rectangles is crossed an even number of times and stays unpainted.
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(boundingRect());
    // Clipped, since any part outside the item would lie in one rectangle only and count as shade.
    if (const QRectF inside = hole & boundingRect(); !inside.isEmpty())
        shade.addRect(inside);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(shade, color);
}

} // namespace velmor
