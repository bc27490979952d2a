import Velmor

Well {
    Node.controller: "SuggestMainQuestBar"
    implicitWidth: 430
    implicitHeight: row.implicitHeight + 16
    color: Theme.glass
    border.color: objDone.visible ? Theme.good : Theme.rim

    TapArea {
        id: buttonQuest
        anchors { fill: parent; rightMargin: buttonHide.width }

        RowLayout {
            id: row
            anchors { fill: parent; margins: 8; rightMargin: 0 }
            spacing: Theme.gap

            Picture { id: questIcon; size: 40 }
            Picture { id: objDone; size: 40; sprite: "icon/check"; tint: Theme.good; visible: false }
            ColumnLayout {
                Layout.minimumHeight: Theme.touch
                spacing: 0

                Caption { id: chapter; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.smallestText; mayElide: true }
                Value { id: title; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
                Paragraph { id: description; color: Theme.muted; font.pixelSize: Theme.smallestText }
            }
            Face {
                id: objReceiveReward
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                base: Theme.jade
                scale: buttonQuest.pressed ? 0.93 : 1
                visible: false

                Picture { anchors.centerIn: parent; size: 34; sprite: "icon/gift" }
            }
            Picture { id: objPlayHelp; size: 30; sprite: "icon/pointer"; grey: true; opacity: 0.5; visible: false }
        }
    }
    // Greyed while there is no quest window: only that can bring the hints back, or claim without them.
    IconButton { id: buttonHide; anchors.right: parent.right; icon: "icon/close"; iconSize: 16; interactable: false }
}
