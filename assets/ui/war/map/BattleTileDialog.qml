import Velmor

// Abstract: a cell pop-up's picture and label on the left, what the cell gives on the right.
Dialog {
    default property alias details: info.data

    dialogWidth: 860

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding

        Well {
            implicitWidth: 200
            implicitHeight: 200

            Picture { id: terrainImage; anchors.fill: parent; anchors.margins: 4; scaling: Picture.Cover }
            Picture { id: specialTileImage; anchors.centerIn: parent; size: 150; visible: false }
            Caption { id: specialTileName; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 6 } visible: false; color: Theme.gold }
        }
        ColumnLayout {
            id: info
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Heading { id: tileName; Layout.fillWidth: true; elide: Text.ElideRight }
            RowLayout {
                Caption { text: qsTr("Mission") }
                Dropdown { id: filterMission; Layout.fillWidth: true; options: [qsTr("Attack"), qsTr("Defend"), qsTr("Gather"), qsTr("No mission")] }
            }
        }
    }
}
