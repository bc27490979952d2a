import Velmor

// The player's castles on the left; the chosen one, or its conquest, on the right.
Rectangle {
    // One of these plays when an owned castle is chosen.
    property var sounds: ["sound/ambient/hammers", "sound/ambient/birds", "sound/ambient/horn"]

    Node.controller: "CastleUI"
    Node.also: ["DialogAnim"]
    anchors.fill: parent
    color: Theme.panel

    Blocker {}
    Item {
        anchors { left: sidebar.right; right: parent.right; top: parent.top; bottom: parent.bottom }

        CastleBuildingsDetail { id: selectedCastleDetail; anchors.fill: parent; visible: false }
        CastleInprogressDetail { id: inprogressCastleDetail; anchors.fill: parent; visible: false }
    }
    Panel {
        id: sidebar
        width: 270
        height: parent.height
        radius: 0

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: Theme.touch
                spacing: Theme.gap

                Picture { sprite: "icon/castle" }
                Heading { Layout.fillWidth: true; text: qsTr("Castles"); font.pixelSize: Theme.titleText }
            }
            Table {
                id: table
                rowHeight: 80
                emptyText: qsTr("You hold no castle.")

                Template { CastleSelectCell {} }
            }
        }
    }
    Button {
        id: buttonClose
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        color: Theme.vermilion
        icon: "icon/close"
    }
}
