import Velmor

// A learned tactic in full.
Dialog {
    Node.controller: "ChienPhapDetailUI"
    dialogWidth: 760

    WellRow {
        spacing: Theme.padding

        Tile { id: icon; size: 108; accent: Theme.gold }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            RowLayout {
                Caption { text: qsTr("Difficulty") }
                Value { id: difficulty; Layout.fillWidth: true; color: Theme.gold }
            }
            Paragraph { id: description }
        }
    }
    WellColumn {
        Caption { text: qsTr("When it takes effect"); color: Theme.gold }
        Paragraph { id: activeEffect; font.pixelSize: Theme.smallText }
        Caption { text: qsTr("While it is known"); color: Theme.gold }
        Paragraph { id: passiveEffect; font.pixelSize: Theme.smallText }
    }
    ButtonRow {
        Button { id: objRemove; color: Theme.vermilion; text: qsTr("Forget") }
        Button { id: objPriority; main: true; icon: "icon/upgrade"; text: qsTr("Use first") }
    }
}
