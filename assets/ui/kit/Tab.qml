import Velmor

// One of a TabBar, or of any column with `Node.toggleGroup: true`.
ToggleArea {
    id: tab

    property alias icon: picture.sprite
    property alias label: label

    Layout.fillWidth: true
    // Tabs share their bar evenly, whatever their captions.
    Layout.preferredWidth: 1
    implicitWidth: row.implicitWidth + 32
    implicitHeight: Theme.touch + 2
    opacity: interactable ? 1 : 0.5

    Face {
        anchors.fill: parent
        base: tab.checked ? Theme.vermilion : Theme.panel
        border.color: tab.checked ? Theme.gold : Theme.wellRim
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        spacing: 8

        Picture { id: picture; size: 32; visible: sprite !== ""; grey: !tab.interactable }
        Heading {
            id: label
            Layout.fillWidth: true
            visible: text !== ""
            text: tab.text
            color: tab.checked ? Theme.goldLight : Theme.muted
            font.pixelSize: 23
        }
    }
}
