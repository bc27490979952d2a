import Velmor

// A war item: its stock, its name, and its cool-down over it.
TapArea {
    id: button

    default property alias content: square.data
    property string caption

    implicitWidth: 108
    implicitHeight: 122
    opacity: interactable ? 1 : 0.6

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        Item { id: square; Layout.alignment: Qt.AlignHCenter; implicitWidth: 96; implicitHeight: 96 }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: button.caption
            font.pixelSize: Theme.smallestText
            elide: Text.ElideRight
        }
    }
}
