#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace velmor {

/// A row of level marks, painted in one go: a research tree shows some hundreds of them, and as items each would be
/// made, bound and drawn on its own.
class PipsItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(int levels MEMBER levels NOTIFY changed)
    Q_PROPERTY(int level MEMBER level NOTIFY changed)
    /// The next level is under way.
    Q_PROPERTY(bool running MEMBER running NOTIFY changed)
    Q_PROPERTY(QColor doneColor MEMBER doneColor NOTIFY changed)
    Q_PROPERTY(QColor doneBorder MEMBER doneBorder NOTIFY changed)
    Q_PROPERTY(QColor runningColor MEMBER runningColor NOTIFY changed)
    Q_PROPERTY(QColor emptyColor MEMBER emptyColor NOTIFY changed)
    Q_PROPERTY(QColor emptyBorder MEMBER emptyBorder NOTIFY changed)

public:
    PipsItem();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void updatePolish() override;

    int levels = 0;
    int level = 0;
    bool running = false;
    QColor doneColor, doneBorder, runningColor, emptyColor, emptyBorder;
};

} // namespace velmor
