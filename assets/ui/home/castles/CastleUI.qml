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
        id: details
        // Null until a castle to conquer is first chosen.
        readonly property Item conquest: {
            for (let index = 0; index < children.length; ++index)
                if (children[index].castleAttack !== undefined)
                    return children[index]
            return null
        }

        anchors { left: sidebar.right; right: parent.right; top: parent.top; bottom: parent.bottom }

        CastleBuildingsDetail { id: selectedCastleDetail; anchors.fill: parent; visible: false }
        Template { id: inprogressCastleDetail; CastleInprogressDetail { anchors.fill: parent } }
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
    TutorialClickUI {
        readonly property var town: selectedCastleDetail.buildings

        // The close button, the buildings of types 1 to 8, then the conquest's first camp and the castle's own troop.
        regionRects: [buttonClose, town[0], town[1], town[2], town[3], town[4], town[5], town[6], town[7],
                      details.conquest ? details.conquest.firstCampAttack : null,
                      details.conquest ? details.conquest.castleAttack : null]
        lastSiblingRects: selectedCastleDetail.buildings
    }
    Button {
        id: buttonClose
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        color: Theme.vermilion
        icon: "icon/close"
    }
}
