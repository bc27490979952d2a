import Velmor

// A check box, or with `round` one of several choices.
ToggleArea {
    id: toggle

    property bool round: false
    property alias icon: picture.sprite
    property alias label: label

    implicitWidth: Math.max(Theme.touch, row.implicitWidth)
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 10

        Rectangle {
            implicitWidth: 34
            implicitHeight: 34
            radius: toggle.round ? 17 : 6
            color: toggle.checked ? Theme.jade : Theme.well
            border.color: toggle.checked ? Theme.gold : Theme.rim
            border.width: 2

            Picture { anchors.centerIn: parent; size: 22; sprite: "icon/check"; visible: toggle.checked }
        }
        Picture { id: picture; size: 34; visible: sprite !== "" }
        Label { id: label; Layout.fillWidth: true; text: toggle.text }
    }
}
