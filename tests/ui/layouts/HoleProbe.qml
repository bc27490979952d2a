import Velmor

Item {
    anchors.fill: parent

    Button { id: inside; x: 100; y: 100; text: "Inside"; property bool interactableInDisabled: true }
    Button { id: outside; x: 400; y: 100; text: "Outside" }
    UIGraphicsRaycastClipRect { clipRect: inside }
}
