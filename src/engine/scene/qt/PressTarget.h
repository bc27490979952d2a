#pragma once

#include <QQuickItem>

namespace velmor {

/// The item that a press at the point would go to: the topmost that takes the left button, seen through every
/// clipping parent, passing over labels and the holes of blockers. Null where nothing takes it.
QQuickItem* PressTargetAt(QQuickItem& root, QPointF scenePoint);

/// The control that a press at the point works: the press target, or the control it is a part of. Null where the
/// press reaches no control.
QQuickItem* PressedControlAt(QQuickItem& root, QPointF scenePoint);

} // namespace velmor
