#pragma once

#include "engine/resources/Sprite.h"

#include <QColor>
#include <QQuickItem>
#include <QVariantAnimation>

#include <cstdint>
#include <memory>
#include <vector>

namespace velmor {

/// A grid of cells drawn as one item: each cell's ground picture, a tint and a border. A map of a hundred cells
/// made of a picture and a rectangle each costs a tree of items to create, bind and synchronise; this costs one.
/// The tint and border come from `looks`, chosen per cell; a change of look fades the tint as a rectangle's
/// colour behaviour would.
class TileFieldItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int count READ Count WRITE SetCount NOTIFY layoutChanged)
    Q_PROPERTY(int columns MEMBER columns NOTIFY layoutChanged)
    Q_PROPERTY(qreal cellWidth MEMBER cellWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal cellHeight MEMBER cellHeight NOTIFY layoutChanged)
    /// Per look: the tint over the ground, the border's colour and width.
    Q_PROPERTY(QVariantList fills MEMBER fills NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList borders MEMBER borders NOTIFY layoutChanged)
    Q_PROPERTY(QList<qreal> borderWidths MEMBER borderWidths NOTIFY layoutChanged)
    /// Seconds that a tint takes to change.
    Q_PROPERTY(qreal fade MEMBER fade)

public:
    TileFieldItem();
    ~TileFieldItem() override;

    int Count() const { return static_cast<int>(cells.size()); }
    void SetCount(int count);
    /// Drawn to cover the cell, cut where it sticks out.
    void SetGround(int index, const Sprite& sprite);
    const Sprite& Ground(int index) const;
    void SetLook(int index, int look);
    int Look(int index) const;
    /// The tint as drawn now, fading or not.
    QColor Tint(int index) const;
    bool Fading(int index) const;
    QRectF CellRect(int index) const;

Q_SIGNALS:
    void layoutChanged();

private:
    struct Cell {
        Sprite ground;
        int look = 0;
        QColor tint;
        std::unique_ptr<QVariantAnimation> fading;
        bool groundDirty = true;
        bool lookDirty = true;
    };

    bool Valid(int index) const { return index >= 0 && index < Count(); }
    QColor FillOf(int look) const;
    QColor BorderOf(int look) const;
    qreal BorderWidthOf(int look) const;
    void Fade(std::size_t index, const QColor& to);
    void MarkAllDirty();
    void Changed(Cell& cell, bool ground);
    void PlaceGround(QSGNode& field, std::size_t index) const;
    void PlaceLook(QSGNode& field, std::size_t index) const;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    std::vector<Cell> cells;
    int columns = 1;
    qreal cellWidth = 0;
    qreal cellHeight = 0;
    QVariantList fills;
    QVariantList borders;
    QList<qreal> borderWidths;
    qreal fade = 0;
    /// Changes in the frame that shows the field take effect at once: a field that opens should not fade in.
    std::int64_t shownInFrame = 0;
};

} // namespace velmor
