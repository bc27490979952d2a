/*
 * Gives the rectangle one of two looks, plain or lit, setting fill, rim colour and rim width
 * together on creation and on each real change of selection.
 */
#include "engine/widgets/qt/WellItem.h"

#include "engine/widgets/qt/LookItem.h"

namespace velmor {
namespace {

constexpr qreal RimWidth = 1;
constexpr qreal SelectedRimWidth = 2;

} // namespace

WellItem::WellItem(QQuickItem* parent) : QQuickRectangle(parent)
{
    setRadius(look::Radius);
    Light();
}

void WellItem::setSelected(bool value)
{
    // An equal value repaints nothing and sends no signal.
    if (value == lit)
        return;
    lit = value;
    Light();
    Q_EMIT selectedChanged();
}

void WellItem::Light()
{
    setColor(QColor::fromRgba(lit ? look::PanelLight : look::Well));
    border()->setColor(QColor::fromRgba(lit ? look::Gold : look::WellRim));
    border()->setWidth(lit ? SelectedRimWidth : RimWidth);
}

} // namespace velmor
