/*
 * Switches a label between its fixed size and shrinking to its width. Changes of the text's
 * natural width, the item's width or the switches lead to Check, which asks for a polish only if
 * the mode would differ. The polish decides again from the widths of that moment before Qt's own
 * polish runs.
 */
#include "engine/widgets/qt/LabelItem.h"

#include "engine/widgets/qt/LookItem.h"

#include <cmath>

namespace velmor {
namespace {

// A heading's typeface sits high in its line by about a seventh of its size.
constexpr double HighPaddingDivisor = 7;

} // namespace

LabelItem::LabelItem()
{
    setColor(LookItem::text());
    QFont shown = font();
    shown.setFamily(LookItem::textFont());
    shown.setPixelSize(look::NormalText);
    setFont(shown);
    setMinimumPixelSize(look::SmallestText);
    setStyleColor(LookItem::shadow());
    connect(this, &QQuickItem::implicitWidthChanged, this, &LabelItem::Check);
    connect(this, &LabelItem::shrinksChanged, this, &LabelItem::Check);
}

void LabelItem::setMayElide(bool value)
{
    if (value == elides)
        return;
    elides = value;
    Q_EMIT shrinksChanged();
}

void LabelItem::setOutlined(bool value)
{
    if (value == outline)
        return;
    outline = value;
    setStyle(outline ? Outline : Normal);
    Q_EMIT outlinedChanged();
}

void LabelItem::setSitsHigh(bool value)
{
    if (value == high)
        return;
    high = value;
    if (high)
        connect(this, &QQuickText::fontChanged, this, &LabelItem::PadTop);
    else
        disconnect(this, &QQuickText::fontChanged, this, &LabelItem::PadTop);
    // Applied at once, since the connection above only answers later font changes.
    PadTop();
    Q_EMIT sitsHighChanged();
}

void LabelItem::PadTop()
{
    // Whole pixels: a size of 22 gives 22 / 7 = 3.14, so a padding of 3.
    setTopPadding(high ? std::round(font().pixelSize() / HighPaddingDivisor) : 0);
}

QQuickText::FontSizeMode LabelItem::Wanted() const
{
    // Without an explicit width the item takes its width from the text, so there is nothing to fit
    // into.
    return shrinks && !elides && widthValid() && implicitWidth() > width() ? HorizontalFit : FixedSize;
}

void LabelItem::Check()
{
    if (fontSizeMode() != Wanted())
        polish();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The base class handles the new geometry first; a change of height or position alone cannot
    // alter the mode.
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
