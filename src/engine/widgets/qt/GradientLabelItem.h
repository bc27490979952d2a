#pragma once

#include <QFont>
#include <QQuickPaintedItem>

namespace velmor {

/// Painted, because the software renderer has no shaders.
class GradientLabelItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER font NOTIFY changed)
    Q_PROPERTY(QColor topColor MEMBER topColor NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY changed)
    Q_PROPERTY(int alignment MEMBER alignment NOTIFY changed)

public:
    GradientLabelItem();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void updatePolish() override;
    void PaintLine(QPainter& painter, const QString& line, QPointF baseline) const;
    qreal Margin() const;
    /// The part of the spare width that lies left of the text.
    qreal LeftShare() const;

    QString text;
    QFont font;
    QColor topColor = Qt::white;
    QColor bottomColor = Qt::black;
    QColor outlineColor = Qt::transparent;
    int alignment = Qt::AlignHCenter;
};

} // namespace velmor
