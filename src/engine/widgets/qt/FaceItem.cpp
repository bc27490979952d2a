/*
 * Draws a rectangle with a gold border and a vertical gradient derived from one base colour. The
 * constructor builds the gradient and its two stops, classBegin hands it to the rectangle, and
 * setBase only recolours the stops.
 */
#include "engine/widgets/qt/FaceItem.h"

#include "engine/widgets/qt/LookItem.h"

#include <QQmlEngine>

namespace velmor {
namespace {

// As Qt.lighter(base, 1.25) and Qt.darker(base, 1.55) gave them.
constexpr int TopLightness = 125;
constexpr int BottomDarkness = 155;
constexpr qreal BorderWidth = 2;

QQuickGradientStop* MakeStop(QQuickGradient& gradient, qreal position)
{
    // The gradient is the parent and deletes the stop with itself.
    auto* stop = new QQuickGradientStop(&gradient);
    stop->setPosition(position);
    auto stops = gradient.stops();
    stops.append(&stops, stop);
    return stop;
}

} // namespace

FaceItem::FaceItem(QQuickItem* parent)
    : QQuickRectangle(parent), shading(new QQuickGradient(this)), top(MakeStop(*shading, 0)),
      bottom(MakeStop(*shading, 1)), baseColor(LookItem::bronze())
{
    Shade();
    setRadius(look::Radius);
    border()->setColor(LookItem::gold());
    border()->setWidth(BorderWidth);
}

void FaceItem::setBase(const QColor& color)
{
    if (color == baseColor)
        return;
    baseColor = color;
    Shade();
    Q_EMIT baseChanged();
}

void FaceItem::classBegin()
{
    QQuickRectangle::classBegin();
    // A rectangle takes its gradient only as a script value.
    QJSEngine::setObjectOwnership(shading, QJSEngine::CppOwnership);
    // Without an engine there is no script value to wrap the gradient in, so none is set.
    if (QQmlEngine* engine = qmlEngine(this))
        setGradient(engine->newQObject(shading));
}

void FaceItem::Shade()
{
    // Both factors are percentages of the HSV value: a base of 124 gives about 155 at the top and
    // 124 / 1.55 = 80 at the bottom.
    top->setColor(baseColor.lighter(TopLightness));
    bottom->setColor(baseColor.darker(BottomDarkness));
}

} // namespace velmor
