import Velmor

WellColumn {
    id: cell

    property alias levelHint: tile.levelHint
    // Tells which seal strengthens the piece, or that none does.
    property bool sealLine: true

    component Stat: EffectLine { valueColor: Theme.text }

    Node.controller: "EquipmentCellUI"
    implicitWidth: 400

    RowLayout {
        spacing: Theme.gap

        EquipmentTile { id: tile; size: 116; Layout.alignment: Qt.AlignTop; levelHint: true; equipName: name }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 2

            Heading { id: name; Layout.fillWidth: true }
            Stat { id: objStr; icon: "attribute/1"; caption: qsTr("Strength") }
            Stat { id: objInt; icon: "attribute/3"; caption: qsTr("Intelligence") }
            Stat { id: objAgi; icon: "attribute/2"; caption: qsTr("Agility") }
            Stat { id: objSoldiers; icon: "attribute/4"; caption: qsTr("Command") }
            ColumnLayout {
                visible: cell.sealLine

                Caption { id: textActiveSealName; Layout.fillWidth: true }
                Caption { id: objNotiBonusHelp; Layout.fillWidth: true; text: qsTr("No active seal"); font.italic: true }
            }
        }
    }
    ColumnLayout {
        id: objGems
        spacing: 2

        Divider {}
        EffectLine { id: effect1 }
        EffectLine { id: effect2 }
        EffectLine { id: effect3 }
    }
}
