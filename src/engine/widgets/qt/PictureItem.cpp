/*
 * Shows a sprite or a captured image as a textured node, scaled, tinted and partly filled as
 * asked. A change of the item's properties, size, visibility or the stage's scale puts it in a
 * shared waiting set and requests an update. The first visible item with something to draw in
 * updatePaintNode empties that set and has the waiting sprites rendered together; each item then
 * takes its own image from the cache. Sprite and capture replace each other, so one at most is
 * set.
 */
#include "engine/widgets/qt/PictureItem.h"

#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QPainter>
#include <QSGImageNode>

#include <unordered_set>

namespace velmor {
namespace {

constexpr int LargestTexture = 4096;

QImage ClockwisePart(const QImage& image, qreal amount)
{
    constexpr int Top = 90 * 16;
    constexpr int FullCircle = 360 * 16;
    QImage part(image.size(), image.format());
    part.fill(Qt::transparent);
    QPainter painter(&part);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    // The pie's ellipse is three times as wide and high as the image, so that its curve lies
    // beyond the corners and only the straight edges cut the picture.
    const QMargins pastTheCorners(image.width(), image.height(), image.width(), image.height());
    // Qt counts angles in sixteenths of a degree, and negative spans run clockwise: an amount of
    // 0.25 gives -1440, from twelve o'clock to three.
    painter.drawPie(image.rect() + pastTheCorners, Top, -ToInt(amount * FullCircle));
    return part;
}

/// Pictures to be drawn at the next synchronisation of the scene.
std::unordered_set<PictureItem*>& Waiting()
{
    static std::unordered_set<PictureItem*> waiting;
    return waiting;
}

} // namespace

PictureItem::PictureItem()
{
    setFlag(ItemHasContents);
    connect(this, &PictureItem::changed, this, &PictureItem::Redraw);
    connect(this, &QQuickItem::widthChanged, this, &PictureItem::Redraw);
    connect(this, &QQuickItem::heightChanged, this, &PictureItem::Redraw);
    connect(this, &QQuickItem::visibleChanged, this, &PictureItem::Redraw);
    connect(&Stage::Current().Root(), &QQuickItem::scaleChanged, this, &PictureItem::Redraw);
}

PictureItem::~PictureItem()
{
    // The set holds bare pointers, so an item destroyed while waiting has to leave it.
    Waiting().erase(this);
}

void PictureItem::Redraw()
{
    Waiting().insert(this);
    update();
}

void PictureItem::SetSprite(const Sprite& value)
{
    // A capture leaves the sprite empty, so setting an empty sprite compares as equal but must
    // still remove the capture.
    if (value == sprite && capture.isNull())
        return;
    sprite = value;
    capture = {};
    Q_EMIT changed();
}

void PictureItem::SetSpriteName(const QString& name)
{
    SetSprite(name.isEmpty() ? Sprite() : FindSpriteOrReport(name.toStdString()));
}

void PictureItem::ShowCapture(QImage image)
{
    sprite = {};
    capture = std::move(image);
    Q_EMIT changed();
}

QSizeF PictureItem::NativeSize() const
{
    return sprite ? PictureCache::NativeSize(ToQString(sprite.file)) : QSizeF(capture.size());
}

QRectF PictureItem::DrawnRect() const
{
    const Qt::AspectRatioMode mode = scaling == Fit     ? Qt::KeepAspectRatio
                                     : scaling == Cover ? Qt::KeepAspectRatioByExpanding
                                                        : Qt::IgnoreAspectRatio;
    // A picture of 200 by 100 in an item of 100 by 100 becomes 100 by 50 with Fit and 200 by 100
    // with Cover.
    QRectF rect({}, NativeSize().scaled(size(), mode));
    rect.moveCenter(boundingRect().center());
    return rect;
}

QRectF PictureItem::FilledRect(const QRectF& drawn) const
{
    // With Cover the drawing reaches past the item, and this cuts it back to the item's bounds.
    QRectF rect = drawn & boundingRect();
    const qreal amount = Clamp(fillAmount, 0.0, 1.0);
    if (fillMode == FromLeft)
        rect.setWidth(rect.width() * amount);
    else if (fillMode == FromBottom)
        rect.setTop(rect.bottom() - rect.height() * amount);
    return rect;
}

PictureCache::Request PictureItem::Wanted(QSizeF size) const
{
    const qreal display = Stage::Current().PixelsPerUnit();
    // A positive density caps the pixels per unit: 50 units at density 1 on a display of 2 take 50
    // pixels, not 100. Zero or less means the display's own.
    const QSize pixels = (size * (density > 0 ? std::min(density, display) : display)).toSize();
    return {ToQString(sprite.file), pixels.expandedTo({1, 1}).boundedTo({LargestTexture, LargestTexture}), tint, grey};
}

QImage PictureItem::Pixels(QSizeF size) const
{
    if (!sprite)
        return capture;
    const QImage image = PictureCache::Render(Wanted(size));
    return fillMode == Clockwise && fillAmount < 1 ? ClockwisePart(image, std::max(fillAmount, 0.0)) : image;
}

void PictureItem::PrepareWaiting()
{
    std::vector<PictureCache::Request> requests;
    // Taking the whole set at once leaves it empty, so the items reached later do not repeat this.
    // The conditions match those under which updatePaintNode draws, so nothing is rendered for a
    // picture that will not show.
    for (const PictureItem* picture : std::exchange(Waiting(), {}))
        if (picture->sprite && picture->window() && picture->isVisible() && !picture->NativeSize().isEmpty() &&
            !picture->FilledRect(picture->DrawnRect()).isEmpty())
            requests.push_back(picture->Wanted(picture->DrawnRect().size()));
    PictureCache::Prepare(requests);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Owning the old node means that returning null below also deletes it, along with its texture;
    // release() hands a kept node back to the scene graph.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    // A hidden picture holds no pixels, so that cached screens stay cheap.
    if (!isVisible() || NativeSize().isEmpty())
        return nullptr;
    const QRectF drawn = DrawnRect();
    const QRectF filled = FilledRect(drawn);
    if (filled.isEmpty())
        return nullptr;
    // The layout is settled by now, so every picture that this synchronisation will reach can be drawn at once.
    if (!Waiting().empty())
        PrepareWaiting();

    const QImage image = Pixels(drawn.size());
    // Copies of one cached image share a key, so a picture that only moves or changes its straight
    // fill keeps its texture. A partial Clockwise fill is a new image each time and is uploaded
    // again.
    if (!node || image.cacheKey() != uploadedImage) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        uploadedImage = image.cacheKey();
    }
    // The source rectangle is in image pixels, measured from the drawing's corner: with 200 pixels
    // drawn 100 units wide, a fill of the left 50 units takes the first 100 pixels.
    const QTransform toPixels = QTransform::fromScale(image.width() / drawn.width(), image.height() / drawn.height());
    node->setSourceRect(toPixels.mapRect(filled.translated(-drawn.topLeft())));
    node->setRect(filled);
    return node.release();
}

} // namespace velmor
