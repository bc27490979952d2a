#include "engine/widgets/qt/TileFieldItem.h"

#include "engine/core/Time.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/Stage.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace velmor {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int LargestTexture = 4096;

/// What one cell adds to the scene: its ground, then the tint inside the border, then the border's four sides.
struct CellNodes {
    QSGImageNode* ground = nullptr;
    QSGRectangleNode* fill = nullptr;
    std::array<QSGRectangleNode*, 4> sides{};
};

/// The field's scene. The cells share a texture for each picture drawn at the same size.
class FieldNode final : public QSGNode {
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
    if (!slot) {
        slot = window.createRectangleNode();
        if (after)
            parent.insertChildNodeAfter(slot, after);
        else
            parent.prependChildNode(slot);
    }
    if (slot->rect() != rect)
        slot->setRect(rect);
    if (slot->color() != color)
        slot->setColor(color);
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

/// A picture drawn anew (at another size, or after the cache let it go) leaves its old texture behind.
void DropUnused(FieldNode& field)
{
    if (field.textures.size() <= 1)
        return;
    std::vector<const QSGTexture*> used;
    for (const CellNodes& nodes : field.cells)
        if (nodes.ground)
            used.push_back(nodes.ground->texture());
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
        cell.groundDirty = cell.lookDirty = true;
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
    if (shown.isEmpty()) {
        if (ground)
            field.removeChildNode(ground);
        delete std::exchange(ground, nullptr);
        return;
    }
    const QImage image = PictureCache::Render(GroundRequest(cell.ground, drawn.size()));
    std::unique_ptr<QSGTexture>& texture = field.textures[image.cacheKey()];
    if (!texture)
        texture.reset(window()->createTextureFromImage(image));
    if (!ground) {
        ground = window()->createImageNode();
        ground->setFiltering(QSGTexture::Linear);
        // First, so that it lies under the cell's tint and border.
        field.prependChildNode(ground);
    }
    if (ground->texture() != texture.get())
        ground->setTexture(texture.get());
    const QTransform toPixels = QTransform::fromScale(image.width() / drawn.width(), image.height() / drawn.height());
    ground->setSourceRect(toPixels.mapRect(shown.translated(-drawn.topLeft())));
    ground->setRect(shown);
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

QSGNode* TileFieldItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* field = static_cast<FieldNode*>(oldNode);
    if (field && field->cells.size() != cells.size()) {
        delete std::exchange(field, nullptr);
        MarkAllDirty();
    }
    if (!field)
        field = new FieldNode(cells.size());

    // Every picture that this drawing needs is drawn at once, side by side, before any is asked for.
    std::vector<PictureCache::Request> wanted;
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index].groundDirty && cells[index].ground)
            wanted.push_back(
                GroundRequest(cells[index].ground, CoverRect(cells[index].ground, CellRect(index)).size()));
    PictureCache::Prepare(wanted);

    bool grounds = false;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Cell& cell = cells[index];
        if (std::exchange(cell.groundDirty, false)) {
            PlaceGround(*field, index);
            grounds = true;
        }
        // A tint that fades redraws only itself.
        if (std::exchange(cell.lookDirty, false))
            PlaceLook(*field, index);
    }
    if (grounds)
        DropUnused(*field);
    return field;
}

} // namespace velmor
