import Velmor

// A Blocker with a hole: taps inside `clipRect` reach what lies beneath.
Blocker {
    property Item clipRect

    onPressed: mouse => mouse.accepted = !clipRect || !clipRect.contains(mapToItem(clipRect, mouse.x, mouse.y))
}
