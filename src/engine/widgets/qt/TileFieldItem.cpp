#include "engine/widgets/qt/TileFieldItem.h"

#include "engine/core/Time.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace velmor {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int LargestTexture = 4096;

// A badge's pill, in screen units: at the cell's bottom left, its icon then its text, centred together.
constexpr qreal BadgeMargin = 4;
constexpr qreal BadgeHeight = 24;
constexpr qreal BadgeIconSize = 16;
constexpr qreal BadgeGap = 6;
constexpr qreal BadgeMinWidth = 44;
constexpr qreal BadgePadding = 10;
constexpr qreal BadgeTextEnd = 5;
constexpr qreal BadgeBorderWidth = 1;

/// What one cell adds to the scene: its ground, then the tint inside the border, then the border's four sides.
struct CellNodes {
    QSGImageNode* ground = nullptr;
    QSGRectangleNode* fill = nullptr;
    std::array<QSGRectangleNode*, 4> sides{};
    QSGImageNode* badge = nullptr;
};

/// The field's scene. The cells share a texture for each picture drawn at the same size.
/// A transform, though it moves nothing: the software renderer places a node added to a drawn tree by the
/// transform of its parent, and a plain node has none, so a cell's later badge would be drawn at the window's corner.
class FieldNode final : public QSGTransformNode {
public:
    explicit FieldNode(std::size_t count) : cells(count) {}

    std::vector<CellNodes> cells;
    std::unordered_map<qint64, std::unique_ptr<QSGTexture>> textures;
};

/// Keeps `slot` as a rectangle of that colour, or removes it when there is nothing to draw.
void PlaceRect(QSGRectangleNode*& slot, QSGNode& parent, QQuickWindow& window, const QRectF& rect, const QColor& color,
               QSGNode* after)
{
    if (rect.isEmpty() || color.alpha() == 0) {
        if (slot)
            parent.removeChildNode(slot);
        delete std::exchange(slot, nullptr);
        return;
    }
    if (slot) {
        if (slot->rect() != rect)
            slot->setRect(rect);
        if (slot->color() != color)
            slot->setColor(color);
        return;
    }
    // Whole before it is hung: a renderer that has drawn the field reads a node as soon as it is added.
    slot = window.createRectangleNode();
    slot->setRect(rect);
    slot->setColor(color);
    if (after)
        parent.insertChildNodeAfter(slot, after);
    else
        parent.prependChildNode(slot);
}

/// The border drawn inside the rectangle, its sides not overlapping, so that a translucent border is even.
std::array<QRectF, 4> Sides(const QRectF& rect, qreal width)
{
    const qreal across = std::min({width, rect.width() / 2, rect.height() / 2});
    const qreal middle = rect.height() - 2 * across;
    return {QRectF(rect.left(), rect.top(), rect.width(), across),
            QRectF(rect.left(), rect.bottom() - across, rect.width(), across),
            QRectF(rect.left(), rect.top() + across, across, middle),
            QRectF(rect.right() - across, rect.top() + across, across, middle)};
}

PictureCache::Request GroundRequest(const Sprite& sprite, QSizeF drawn)
{
    const QSize pixels = (drawn * Stage::Current().PixelsPerUnit()).toSize();
    return {ToQString(sprite.file), pixels.expandedTo({1, 1}).boundedTo({LargestTexture, LargestTexture})};
}

QRectF CoverRect(const Sprite& sprite, const QRectF& cell)
{
    QRectF rect({},
                PictureCache::NativeSize(ToQString(sprite.file)).scaled(cell.size(), Qt::KeepAspectRatioByExpanding));
    rect.moveCenter(cell.center());
    return rect;
}

void Remove(QSGNode& parent, QSGImageNode*& slot)
{
    if (slot)
        parent.removeChildNode(slot);
    delete std::exchange(slot, nullptr);
}

/// Under or over everything else in the field.
enum class Stack { Under, Over };

/// What an image node shows: the part of its picture, and where in the field.
struct ImagePlace {
    QRectF source;
    QRectF rect;
};

/// Keeps `slot` drawing `image`, from the field's texture of it.
void ShowImage(FieldNode& field, QQuickWindow& window, QSGImageNode*& slot, const QImage& image,
               const ImagePlace& place, Stack stack)
{
    std::unique_ptr<QSGTexture>& texture = field.textures[image.cacheKey()];
    if (!texture)
        texture.reset(window.createTextureFromImage(image));
    const bool isNew = !slot;
    if (isNew) {
        slot = window.createImageNode();
        slot->setFiltering(QSGTexture::Linear);
    }
    if (slot->texture() != texture.get())
        slot->setTexture(texture.get());
    slot->setSourceRect(place.source);
    slot->setRect(place.rect);
    if (!isNew)
        return;
    // Only once it has its texture: a renderer that has drawn the field reads a node as soon as it is added.
    if (stack == Stack::Under)
        field.prependChildNode(slot);
    else
        field.appendChildNode(slot);
}

/// Where a badge's parts stand in its pill, as a row would place them: whole units, so that the icon is sharp.
struct BadgeShape {
    qreal width = 0;
    qreal iconX = 0;
    qreal textX = 0;
    qreal textWidth = 0;
};

BadgeShape ShapeBadge(const QFontMetricsF& metrics, const QString& text, qreal cellWidth)
{
    const qreal natural = std::ceil(metrics.horizontalAdvance(text));
    const qreal content = std::ceil(BadgeIconSize + BadgeGap + natural);
    BadgeShape shape;
    shape.width = std::min(cellWidth - 2 * BadgeMargin, std::max(BadgeMinWidth, content + BadgePadding));
    shape.iconX = std::round((shape.width - content) / 2);
    shape.textX = shape.iconX + BadgeIconSize + BadgeGap;
    shape.textWidth = std::max<qreal>(0, std::min(natural, shape.width - shape.textX - BadgeTextEnd));
    return shape;
}

/// A picture drawn anew (at another size, or after the cache let it go) leaves its old texture behind.
void DropUnused(FieldNode& field)
{
    if (field.textures.size() <= 1)
        return;
    std::vector<const QSGTexture*> used;
    for (const CellNodes& nodes : field.cells)
        for (const QSGImageNode* image : {nodes.ground, nodes.badge})
            if (image)
                used.push_back(image->texture());
    std::erase_if(field.textures,
                  [&](const auto& entry) { return std::ranges::find(used, entry.second.get()) == used.end(); });
}

} // namespace

TileFieldItem::TileFieldItem()
{
    setFlag(ItemHasContents);
    connect(this, &TileFieldItem::layoutChanged, this, [this] {
        for (Cell& cell : cells) {
            if (cell.fading)
                cell.fading->stop();
            cell.tint = FillOf(cell.look);
        }
        MarkAllDirty();
    });
    connect(&Stage::Current().Root(), &QQuickItem::scaleChanged, this, &TileFieldItem::MarkAllDirty);
}

TileFieldItem::~TileFieldItem() = default;

void TileFieldItem::SetCount(int count)
{
    if (count < 0 || count == Count())
        return;
    cells.resize(static_cast<std::size_t>(count));
    Q_EMIT layoutChanged();
}

void TileFieldItem::SetGround(int index, const Sprite& sprite)
{
    if (!Valid(index) || cells[index].ground == sprite)
        return;
    cells[index].ground = sprite;
    Changed(cells[index], true);
}

const Sprite& TileFieldItem::Ground(int index) const
{
    static const Sprite none;
    return Valid(index) ? cells[index].ground : none;
}

void TileFieldItem::SetLook(int index, int look)
{
    if (!Valid(index) || cells[index].look == look)
        return;
    Cell& cell = cells[index];
    cell.look = look;
    Fade(static_cast<std::size_t>(index), FillOf(look));
    Changed(cell, false);
}

int TileFieldItem::Look(int index) const
{
    return Valid(index) ? cells[index].look : 0;
}

QColor TileFieldItem::Tint(int index) const
{
    return Valid(index) ? cells[index].tint : QColor();
}

bool TileFieldItem::Fading(int index) const
{
    return Valid(index) && cells[index].fading && cells[index].fading->state() == QAbstractAnimation::Running;
}

void TileFieldItem::SetBadge(int index, const QString& text)
{
    if (!Valid(index) || cells[index].badge == text)
        return;
    cells[index].badge = text;
    cells[index].badgeDirty = true;
    update();
}

QString TileFieldItem::Badge(int index) const
{
    return Valid(index) ? cells[index].badge : QString();
}

QRectF TileFieldItem::CellRect(int index) const
{
    const int across = std::max(columns, 1);
    return {(index % across) * cellWidth, (index / across) * cellHeight, cellWidth, cellHeight};
}

QColor TileFieldItem::FillOf(int look) const
{
    return look >= 0 && look < fills.size() ? fills[look].value<QColor>() : QColor(Qt::transparent);
}

QColor TileFieldItem::BorderOf(int look) const
{
    return look >= 0 && look < borders.size() ? borders[look].value<QColor>() : QColor(Qt::transparent);
}

qreal TileFieldItem::BorderWidthOf(int look) const
{
    return look >= 0 && look < borderWidths.size() ? borderWidths[look] : 0;
}

void TileFieldItem::Fade(std::size_t index, const QColor& to)
{
    Cell& cell = cells[index];
    if (!isVisible() || !window() || Time::FrameCount() <= shownInFrame || fade <= 0 || cell.tint == to) {
        if (cell.fading)
            cell.fading->stop();
        cell.tint = to;
        return;
    }
    if (!cell.fading) {
        cell.fading = std::make_unique<QVariantAnimation>();
        connect(cell.fading.get(), &QVariantAnimation::valueChanged, this, [this, index](const QVariant& value) {
            cells[index].tint = value.value<QColor>();
            Changed(cells[index], false);
        });
    }
    // From the colour as it stands, as a behaviour interrupted halfway would.
    cell.fading->stop();
    cell.fading->setStartValue(cell.tint);
    cell.fading->setEndValue(to);
    cell.fading->setDuration(static_cast<int>(fade * MillisecondsPerSecond));
    cell.fading->start();
}

void TileFieldItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        shownInFrame = Time::FrameCount();
    QQuickItem::itemChange(change, data);
}

void TileFieldItem::MarkAllDirty()
{
    for (Cell& cell : cells)
        cell.groundDirty = cell.lookDirty = cell.badgeDirty = true;
    badgeImages.clear();
    update();
}

void TileFieldItem::Changed(Cell& cell, bool ground)
{
    (ground ? cell.groundDirty : cell.lookDirty) = true;
    update();
}

void TileFieldItem::PlaceGround(QSGNode& node, std::size_t index) const
{
    auto& field = static_cast<FieldNode&>(node);
    const Cell& cell = cells[index];
    QSGImageNode*& ground = field.cells[index].ground;
    const QRectF rect = CellRect(static_cast<int>(index));
    const QRectF drawn = cell.ground ? CoverRect(cell.ground, rect) : QRectF();
    const QRectF shown = drawn & rect;
    if (shown.isEmpty())
        return Remove(field, ground);
    const QImage image = PictureCache::Render(GroundRequest(cell.ground, drawn.size()));
    const QTransform toPixels = QTransform::fromScale(image.width() / drawn.width(), image.height() / drawn.height());
    // First, so that it lies under the cell's tint and border.
    ShowImage(field, *window(), ground, image, {toPixels.mapRect(shown.translated(-drawn.topLeft())), shown},
              Stack::Under);
}

void TileFieldItem::PlaceLook(QSGNode& node, std::size_t index) const
{
    auto& field = static_cast<FieldNode&>(node);
    const Cell& cell = cells[index];
    CellNodes& nodes = field.cells[index];
    QQuickWindow& view = *window();
    const QRectF rect = CellRect(static_cast<int>(index));
    const qreal border = BorderWidthOf(cell.look);
    PlaceRect(nodes.fill, field, view, rect.adjusted(border, border, -border, -border), cell.tint, nodes.ground);
    QSGNode* previous = nodes.fill ? static_cast<QSGNode*>(nodes.fill) : nodes.ground;
    const std::array<QRectF, 4> sides = Sides(rect, border);
    for (std::size_t side = 0; side < sides.size(); ++side) {
        PlaceRect(nodes.sides[side], field, view, border > 0 ? sides[side] : QRectF(), BorderOf(cell.look), previous);
        if (nodes.sides[side])
            previous = nodes.sides[side];
    }
}

QRectF TileFieldItem::BadgeRect(std::size_t index) const
{
    const QRectF cell = CellRect(static_cast<int>(index));
    const qreal width = ShapeBadge(QFontMetricsF(badgeFont), cells[index].badge, cell.width()).width;
    return {cell.left() + BadgeMargin, cell.bottom() - BadgeMargin - BadgeHeight, width, BadgeHeight};
}

const QImage& TileFieldItem::BadgeImage(const QString& text)
{
    QImage& image = badgeImages[text];
    if (!image.isNull())
        return image;
    const QFontMetricsF metrics(badgeFont);
    const BadgeShape shape = ShapeBadge(metrics, text, cellWidth);
    const qreal scale = Stage::Current().PixelsPerUnit();
    const QSize pixels = (QSizeF(shape.width, BadgeHeight) * scale).toSize().expandedTo({1, 1});
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(pixels.width() / shape.width, pixels.height() / BadgeHeight);

    // The border inside the pill's bounds, as a rectangle's is.
    const qreal inset = BadgeBorderWidth / 2;
    const qreal radius = BadgeHeight / 2;
    painter.setPen(QPen(badgeBorder, BadgeBorderWidth));
    painter.setBrush(badgeColor);
    painter.drawRoundedRect(QRectF(0, 0, shape.width, BadgeHeight).adjusted(inset, inset, -inset, -inset),
                            radius - inset, radius - inset);

    const QRectF icon(shape.iconX, (BadgeHeight - BadgeIconSize) / 2, BadgeIconSize, BadgeIconSize);
    if (const Sprite sprite = badgeIcon.isEmpty() ? Sprite() : FindSpriteOrReport(badgeIcon.toStdString()))
        painter.drawImage(icon, PictureCache::Render({ToQString(sprite.file), (icon.size() * scale).toSize()}));

    painter.setFont(badgeFont);
    painter.setPen(badgeTextColor);
    const qreal top = (BadgeHeight - std::ceil(metrics.height())) / 2;
    painter.drawText(QPointF(shape.textX, top + metrics.ascent()),
                     metrics.elidedText(text, Qt::ElideRight, shape.textWidth));
    return image;
}

void TileFieldItem::PlaceBadge(QSGNode& node, std::size_t index)
{
    auto& field = static_cast<FieldNode&>(node);
    QSGImageNode*& badge = field.cells[index].badge;
    const QString& text = cells[index].badge;
    if (text.isEmpty())
        return Remove(field, badge);
    const QImage& image = BadgeImage(text);
    // Last, above every cell's ground and look.
    ShowImage(field, *window(), badge, image, {QRectF(QPointF(), image.size()), BadgeRect(index)}, Stack::Over);
}

QSGNode* TileFieldItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* field = static_cast<FieldNode*>(oldNode);
    if (field && field->cells.size() != cells.size()) {
        delete std::exchange(field, nullptr);
        MarkAllDirty();
    }
    if (!field) {
        field = new FieldNode(cells.size());
        // A scene dropped while hidden is drawn anew; the badges' pictures are kept.
        for (Cell& cell : cells)
            cell.groundDirty = cell.lookDirty = cell.badgeDirty = true;
    }

    // Every picture that this drawing needs is drawn at once, side by side, before any is asked for.
    std::vector<PictureCache::Request> wanted;
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index].groundDirty && cells[index].ground)
            wanted.push_back(
                GroundRequest(cells[index].ground, CoverRect(cells[index].ground, CellRect(index)).size()));
    PictureCache::Prepare(wanted);

    bool textures = false;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Cell& cell = cells[index];
        if (std::exchange(cell.groundDirty, false)) {
            PlaceGround(*field, index);
            textures = true;
        }
        // A tint that fades redraws only itself.
        if (std::exchange(cell.lookDirty, false))
            PlaceLook(*field, index);
        if (std::exchange(cell.badgeDirty, false)) {
            PlaceBadge(*field, index);
            textures = true;
        }
    }
    if (textures)
        DropUnused(*field);
    return field;
}

} // namespace velmor
