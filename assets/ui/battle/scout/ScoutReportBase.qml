import Velmor

// Abstract: who was scouted or who scouted, and when. The variant's own children follow the header.
Dialog {
    id: scoutDialog

    default property alias details: extra.data
    property alias leaderImage: leaderTile.picture

    title: qsTr("Scout Report")
    dialogWidth: 760

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        Tile { id: leaderTile; size: 108; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Label { id: opponentName; Layout.fillWidth: true; font.bold: true; color: Theme.gold }
            RowLayout {
                spacing: Theme.gap
                Caption { text: qsTr("Title") }
                Label { id: gloryLevel; Layout.fillWidth: true }
            }
            RowLayout {
                spacing: Theme.gap
                Caption { text: qsTr("Kingdom") }
                Label { id: kingdom; Layout.fillWidth: true }
            }
            RowLayout {
                spacing: Theme.gap
                Caption { text: qsTr("Warlord") }
                Label { id: leaderName; Layout.fillWidth: true }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: Theme.smallGap
            Picture { size: 44; sprite: "icon/spy"; Layout.alignment: Qt.AlignHCenter }
            Caption { id: scoutDate; Layout.alignment: Qt.AlignHCenter }
        }
    }
    ColumnLayout {
        id: extra
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
    }
}
