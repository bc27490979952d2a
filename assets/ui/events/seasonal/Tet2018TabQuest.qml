import Velmor

// What earns flowers today, how far each task is, and the time to the daily reset.
ColumnLayout {
    Node.controller: "Tet2018TabQuest"
    anchors.fill: parent
    spacing: Theme.gap

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { id: flowerIcon; size: 40 }
        Caption { text: qsTr("Flowers") }
        Value { id: numFlowers; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        Spacer {}
        Picture { size: 28; sprite: "icon/clock" }
        Caption { text: qsTr("New tasks in") }
        Value { id: timer; color: Theme.gold }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 84

        Template { Tet2018QuestCell {} }
    }
}
