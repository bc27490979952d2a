#pragma once

#include "engine/resources/Sprite.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QVariantAnimation>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velmor {

/// A grid of cells drawn as one item: each cell's ground picture, a tint and a border. A map of a hundred cells
/// made of a picture and a rectangle each costs a tree of items to create, bind and synchronise; this costs one.
/// The tint and border come from `looks`, chosen per cell; a change of look fades the tint as a rectangle's
/// colour behaviour would. A cell may also carry a badge: a pill at its bottom left with `badgeIcon` and a short
/// text, drawn above every cell's look; a map shows dozens of these, each a tree of items otherwise.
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
    Q_PROPERTY(QString badgeIcon MEMBER badgeIcon NOTIFY layoutChanged)
    Q_PROPERTY(QColor badgeColor MEMBER badgeColor NOTIFY layoutChanged)
    Q_PROPERTY(QColor badgeBorder MEMBER badgeBorder NOTIFY layoutChanged)
    Q_PROPERTY(QColor badgeTextColor MEMBER badgeTextColor NOTIFY layoutChanged)
    Q_PROPERTY(QFont badgeFont MEMBER badgeFont NOTIFY layoutChanged)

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
    /// Empty for none; cut short with an ellipsis where the cell is too narrow.
    void SetBadge(int index, const QString& text);
    QString Badge(int index) const;
    QRectF CellRect(int index) const;

Q_SIGNALS:
    void layoutChanged();

private:
    struct Cell {
        Sprite ground;
        int look = 0;
        QColor tint;
        std::unique_ptr<QVariantAnimation> fading;
        QString badge;
        bool groundDirty = true;
        bool lookDirty = true;
        bool badgeDirty = true;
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
    void PlaceBadge(QSGNode& field, std::size_t index);
    QRectF BadgeRect(std::size_t index) const;
    /// Drawn once for each text at the display's scale, and kept while the field is hidden, so that a reopening
    /// draws none again.
    const QImage& BadgeImage(const QString& text);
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
    QString badgeIcon;
    QColor badgeColor;
    QColor badgeBorder;
    QColor badgeTextColor;
    QFont badgeFont;
    std::unordered_map<QString, QImage> badgeImages;
    /// Changes in the frame that shows the field take effect at once: a field that opens should not fade in.
    std::int64_t shownInFrame = 0;
};

} // namespace velmor
