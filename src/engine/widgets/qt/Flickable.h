/*
 * Reads and moves a scrolling item through Qt's named properties, and keeps offsets written here
 * within what its content allows.
 */
#pragma once

#include "base/Numbers.h"

#include <QQuickItem>

namespace velmor {

/// Typed access to a Qt `Flickable`, whose class is not public.
class Flickable {
public:
    explicit Flickable(QQuickItem& item) : item(item) {}

    static bool Is(const QQuickItem& item) { return item.inherits("QQuickFlickable"); }

    QQuickItem& Content() const { return *item.property("contentItem").value<QQuickItem*>(); }
    QPointF Offset() const { return {item.property("contentX").toReal(), item.property("contentY").toReal()}; }

    /// The largest offsets.
    QPointF Range() const
    {
        // Content smaller than the view gives zero, not a negative offset: 300 wide in a view of
        // 400 gives 0.
        return {std::max(0.0, Content().width() - item.width()), std::max(0.0, Content().height() - item.height())};
    }

    void ScrollTo(QPointF offset) const
    {
        QMetaObject::invokeMethod(&item, "cancelFlick");
        item.setProperty("contentX", Clamp(offset.x(), 0.0, Range().x()));
        item.setProperty("contentY", Clamp(offset.y(), 0.0, Range().y()));
    }

    void CenterOn(const QQuickItem& target) const
    {
        // The target's centre lands on the view's: a centre at 500 in a view 200 high asks for
        // 400, which ScrollTo then clamps.
        ScrollTo(target.mapToItem(&Content(), target.boundingRect().center()) - item.boundingRect().center());
    }

private:
    QQuickItem& item;
};

} // namespace velmor
