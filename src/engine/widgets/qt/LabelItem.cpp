#include "engine/widgets/qt/LabelItem.h"

namespace velmor {

LabelItem::LabelItem()
{
    connect(this, &QQuickItem::implicitWidthChanged, this, &LabelItem::Check);
    connect(this, &LabelItem::shrinksChanged, this, &LabelItem::Check);
}

QQuickText::FontSizeMode LabelItem::Wanted() const
{
    return shrinks && widthValid() && implicitWidth() > width() ? HorizontalFit : FixedSize;
}

void LabelItem::Check()
{
    if (fontSizeMode() != Wanted())
        polish();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickText::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        Check();
}

void LabelItem::updatePolish()
{
    // Qt lays the text out again within this polish when the mode changes.
    if (const FontSizeMode wanted = Wanted(); fontSizeMode() != wanted)
        setFontSizeMode(wanted);
    QQuickText::updatePolish();
}

} // namespace velmor
