import Velmor

// Bronze; `main: true` makes it the screen's one jade action. Children go after the caption, as a price does.
TapArea {
    id: button

    default property alias content: row.data
    property bool main: false
    property color color: main ? Theme.jade : Theme.bronze
    property alias icon: picture.sprite
    property alias label: label
    readonly property bool dimmed: grey || !interactable

    implicitWidth: Math.max(text === "" ? Theme.touch : 130, row.implicitWidth + (text === "" ? 16 : 36))
    implicitHeight: main ? 60 : Theme.touch

    Face {
        anchors.fill: parent
        scale: button.pressed ? 0.96 : 1
        base: button.dimmed ? Theme.ash : button.pressed ? Qt.darker(button.color, 1.2) : button.color
        border.color: button.dimmed ? Qt.lighter(Theme.ash, 1.5) : Theme.gold

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16)
            spacing: Theme.smallGap

            Picture { id: picture; size: 30; visible: sprite !== ""; grey: button.dimmed }
            Heading {
                id: label
                Layout.fillWidth: true
                visible: text !== ""
                text: button.text
                color: button.dimmed ? Theme.disabled : Theme.text
                font.pixelSize: 23
                style: Text.Raised
            }
        }
    }
}
