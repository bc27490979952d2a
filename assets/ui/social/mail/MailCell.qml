import Velmor

// A mail in its box: read or not, its goods, its sender and the time it has left.
WellRow {
    property bool unread: false
    property bool expired: false

    Node.controller: "MailCell"
    padding: 8
    spacing: Theme.gap

    // Keeps its room when the mail cannot be ticked, so the rows stay aligned.
    Item {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch

        Toggle { id: toggleSelected; anchors.centerIn: parent }
    }
    TapArea {
        id: buttonOpen
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        RowLayout {
            id: content
            anchors.fill: parent
            spacing: Theme.gap

            Tile {
                size: 72
                sprite: "icon/mail"
                accent: unread ? Theme.gold : Theme.ash
                opacity: unread ? 1 : 0.6
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Value { id: title; Layout.fillWidth: true; elide: Text.ElideRight; font.bold: unread }
                Caption { id: sender; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.muted }
                Caption { id: date; Layout.fillWidth: true; color: Theme.muted; font.pixelSize: Theme.smallText }
            }
            ColumnLayout {
                spacing: 2

                Picture { id: objReward; size: 40; sprite: "icon/gift"; Layout.alignment: Qt.AlignRight }
                RowLayout {
                    id: objTimer
                    spacing: 4

                    Picture { size: 24; sprite: "icon/clock" }
                    Caption { id: deleteTimer; color: expired ? Theme.bad : Theme.caution; font.pixelSize: Theme.smallText }
                }
            }
        }
    }
}
