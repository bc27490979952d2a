#include "engine/scene/qt/PressTarget.h"

#include "engine/widgets/qt/ControlItem.h"
#include "engine/widgets/qt/GradientLabelItem.h"

#include <algorithm>

namespace velmor {

namespace {

bool IsLabel(const QQuickItem& item)
{
    return item.inherits("QQuickText") || qobject_cast<const GradientLabelItem*>(&item);
}

/// A label lets a press through, as does a blocker inside its hole.
bool TakesPress(const QQuickItem& item, QPointF scenePoint)
{
    if (!item.acceptedMouseButtons().testFlag(Qt::LeftButton) || IsLabel(item))
        return false;
    const auto* hole = item.property("clipRect").value<QQuickItem*>();
    return !hole || !hole->contains(hole->mapFromScene(scenePoint));
}

} // namespace

QQuickItem* PressTargetAt(QQuickItem& root, QPointF scenePoint)
{
    if (!root.isVisible() || !root.isEnabled())
        return nullptr;
    const bool inside = root.contains(root.mapFromScene(scenePoint));
    if (root.clip() && !inside)
        return nullptr;
    // Painted last is on top: by z, then by place among siblings; children below zero lie under their parent.
    QList<QQuickItem*> children = root.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        if (QQuickItem* target = PressTargetAt(**child, scenePoint))
            return target;
    if (inside && TakesPress(root, scenePoint))
        return &root;
    for (; child != children.rend(); ++child)
        if (QQuickItem* target = PressTargetAt(**child, scenePoint))
            return target;
    return nullptr;
}

QQuickItem* PressedControlAt(QQuickItem& root, QPointF scenePoint)
{
    QQuickItem* target = PressTargetAt(root, scenePoint);
    while (target && !qobject_cast<ControlItem*>(target))
        target = target->parentItem();
    return target;
}

} // namespace velmor
