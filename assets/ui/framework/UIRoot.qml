import Velmor

// What UIManager needs, from back to front. Children lie over the screens and under the overlay layer.
Item {
    default property alias content: aboveScreens.data
    property alias overlays: rootOverlayUI.data
    property alias tutorials: rootTutorial.data

    Node.controller: "UIManager"
    anchors.fill: parent

    Template { id: overlayBackground; Picture { scaling: Picture.Cover } }

    Item {
        id: gameRect
        x: leftSafeRect.visible ? leftSafeRect.width : 0
        width: parent.width - x - rightSafeRect.width
        height: parent.height

        Item { id: rootUI; anchors.fill: parent }
        Item { id: aboveScreens; anchors.fill: parent }
        Item { id: rootTutorial; anchors.fill: parent }
        Item { id: rootOverlayUI; anchors.fill: parent; visible: false }
    }

    // Bars beside a notch. Their widths are what the game area leaves free.
    Rectangle { id: leftSafeRect; height: parent.height; color: Theme.well; visible: false }
    Rectangle { id: rightSafeRect; anchors.right: parent.right; height: parent.height; color: Theme.well; visible: false }
}
