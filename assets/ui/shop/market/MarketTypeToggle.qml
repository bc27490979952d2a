import Velmor

// One equipment type of the market's filter, with the number of listings of that type.
ToggleArea {
    id: toggle

    property alias summary: badge.label

    Layout.fillWidth: true
    Layout.maximumWidth: 96
    implicitWidth: 80
    implicitHeight: Theme.touch + 8

    Face {
        anchors.fill: parent
        base: toggle.checked ? Theme.vermilion : Theme.panel
        border.color: toggle.checked ? Theme.gold : Theme.wellRim
    }
    Picture { anchors.centerIn: parent; size: 48 }
    Badge { id: badge; visible: false }
}
