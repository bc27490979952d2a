/*
 * Declares a Qt Quick item that draws either a named sprite or an image handed to it, with
 * settings for tint, scaling and partial fill. QML writes most settings straight into the fields,
 * and Qt emits `changed` when a value differs; C++ code that sets a field itself has to emit it.
 * The sprite goes through accessors instead, because QML knows it by name.
 */
#pragma once

#include "engine/resources/Sprite.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QImage>
#include <QQuickItem>

namespace velmor {

class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ SpriteName WRITE SetSpriteName NOTIFY changed)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY changed)
    Q_PROPERTY(Scaling scaling MEMBER scaling NOTIFY changed)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY changed)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY changed)
    /// At most this many pixels are drawn for each screen unit, however fine the display. 0 is no limit.
    Q_PROPERTY(qreal density MEMBER density NOTIFY changed)

public:
    /// `Cover` keeps the proportions and cuts off what sticks out.
    enum Scaling { Fit, Stretch, Cover };
    Q_ENUM(Scaling)
    enum FillMode { FromLeft, FromBottom, Clockwise };
    Q_ENUM(FillMode)

    PictureItem();
    ~PictureItem() override;

    // Refers to the item's own field, so it shows later changes and must not outlive the item.
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);
    void ShowCapture(QImage image);
    QSizeF NativeSize() const;

Q_SIGNALS:
    void changed();

private:
    QString SpriteName() const { return QString::fromStdString(sprite.name); }
    void SetSpriteName(const QString& name);
    QRectF DrawnRect() const;
    QRectF FilledRect(const QRectF& drawn) const;
    PictureCache::Request Wanted(QSizeF size) const;
    QImage Pixels(QSizeF size) const;
    void Redraw();
    static void PrepareWaiting();
    // With a threaded renderer this runs on the render thread while the main thread is blocked, so
    // it may read the fields.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    Sprite sprite;
    QImage capture;
    QColor tint = Qt::white;
    bool grey = false;
    Scaling scaling = Fit;
    FillMode fillMode = FromLeft;
    qreal fillAmount = 1;
    qreal density = 0;
    qint64 uploadedImage = 0;
};

} // namespace velmor
