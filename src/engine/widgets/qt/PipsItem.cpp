#include "engine/widgets/qt/PipsItem.h"

#include "engine/scene/qt/Stage.h"

#include <QPainter>

#include <cmath>

namespace velmor {

namespace {

constexpr qreal Gap = 3;
constexpr qreal Radius = 2;
/// A pip is at most this many times as wide as it is high.
constexpr qreal Widest = 2.6;

} // namespace

PipsItem::PipsItem()
{
    setAntialiasing(true);
    connect(this, &PipsItem::changed, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void PipsItem::updatePolish()
{
    // As sharp as the display draws the rest.
    setTextureSize((size() * Stage::Current().PixelsPerUnit()).toSize());
    update();
}

void PipsItem::paint(QPainter* painter)
{
    if (levels <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal pitch = std::min(height() * Widest, width() / levels);
    const qreal pipWidth = std::max<qreal>(1, std::round(pitch) - Gap);
    for (int index = 0; index < levels; ++index) {
        const bool done = index < level;
        painter->setPen(QPen(done ? doneBorder : emptyBorder, 1));
        painter->setBrush(done ? doneColor : index == level && running ? runningColor : emptyColor);
        // Inside the item, the border on the half pixels that it covers.
        const QRectF pip(std::round(index * pitch) + 0.5, 0.5, pipWidth - 1, height() - 1);
        painter->drawRoundedRect(pip, Radius, Radius);
    }
}

} // namespace velmor
