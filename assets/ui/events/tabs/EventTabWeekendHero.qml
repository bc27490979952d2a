import Velmor

// Weekend Hero: the weekend's pack earns a large book of hero experience.
ColumnLayout {
    property int eventId: 11
    property alias objButton: foot.claim
    property alias statusReward: foot.status

    Node.controller: "EventTabWeekendHero"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Heading { text: qsTr("Buy the weekend pack on Saturday or Sunday"); Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: Theme.padding

            Tile { Layout.alignment: Qt.AlignHCenter; implicitWidth: 150; implicitHeight: 150; Picture { id: _100kExp; anchors.fill: parent; anchors.margins: 12 } }
            Caption { text: qsTr("Hero experience, for a hero of your choice"); Layout.alignment: Qt.AlignHCenter }
            Paragraph { id: statusEvent; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.gold }
        }
    }
    EventTabStatus { id: foot }
}
