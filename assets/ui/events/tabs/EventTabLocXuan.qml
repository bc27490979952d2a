import Velmor

// Spring Fortune: one gift of hero experience for the season.
ColumnLayout {
    property int eventId: 18
    property alias objGetReward: foot.claim
    property alias status: foot.status

    Node.controller: "EventTabLocXuan"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Heading { text: qsTr("A spring gift for every lord"); Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            Tile { Layout.alignment: Qt.AlignHCenter; implicitWidth: 150; implicitHeight: 150; Picture { id: _expReward; anchors.fill: parent; anchors.margins: 12 } }
            Caption { text: qsTr("Hero experience, for a hero of your choice"); Layout.alignment: Qt.AlignHCenter }
        }
    }
    EventTabStatus { id: foot }
}
