import Velmor

// A timed quest: its kind, its name in the kind's colour, how long it takes and what it gives.
GridLayout {
    // The rewards below the texts, where the room is narrow.
    property bool stacked: false

    Node.controller: "TimeLimitQuestText"
    Layout.fillWidth: true
    columns: stacked ? 2 : 3
    columnSpacing: Theme.gap
    rowSpacing: Theme.smallGap

    Tile {
        size: 72
        Picture { id: questGiftType; anchors.fill: parent; anchors.margins: 8 }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: title; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
        RowLayout {
            spacing: Theme.smallGap
            Picture { size: 24; sprite: "icon/hourglass" }
            Caption { id: timer; font.pixelSize: Theme.smallText }
        }
    }
    QuestRewards { id: rewards; cellSize: 88; Layout.columnSpan: stacked ? 2 : 1; Layout.alignment: Qt.AlignRight }
}
