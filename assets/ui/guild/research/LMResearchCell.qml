import Velmor

// A line of research: its name and level, the way to the next level, what it gives now and next, and the button
// that is held to pour guild points in.
WellRow {
    Node.controller: "LMResearchCell"
    Node.also: ["FastUseExpItemsUI"]
    padding: 8
    spacing: Theme.gap

    Picture {
        size: 72
        sprite: "icon/research"
        Value { id: level; anchors { right: parent.right; bottom: parent.bottom } color: Theme.gold; outlined: true }
    }
    // Of one width on every row, so that the effects line up.
    ColumnLayout {
        Layout.preferredWidth: 340
        spacing: 2

        Value { id: researchName; Layout.fillWidth: true; mayElide: true; color: Theme.gold }
        ProgressBar {
            id: progress
            Layout.fillWidth: true
            implicitHeight: 26
            color: Theme.azure

            Value { id: progressText; anchors.centerIn: parent; font.pixelSize: Theme.smallText; outlined: true }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label { id: effect; Layout.fillWidth: true; mayElide: true }
        Caption { id: nextEffect; Layout.fillWidth: true; mayElide: true }
    }
    Button { id: buttonAction; Layout.minimumWidth: 150; icon: "icon/guild"; text: qsTr("Research"); main: true }
}
