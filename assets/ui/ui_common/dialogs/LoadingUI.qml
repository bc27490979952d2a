import Velmor

// It keeps taps away also while it is still invisible.
Rectangle {
    Node.controller: "LoadingUI"
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, Theme.scrim.a / 2)

    Blocker {}
    Panel {
        anchors.centerIn: parent
        width: 420
        height: column.implicitHeight + 2 * Theme.padding

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            Picture {
                id: hourglass
                Layout.alignment: Qt.AlignHCenter
                size: 64
                sprite: "icon/hourglass"
                rotation: 180 * (turn.phase(0.6, 1) + turn.phase(1.6, 2))

                Clip { id: turn; name: "turn"; duration: 2; loops: true }
            }
            Paragraph { id: textStatus; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
