import Velmor

// The hero's tactics above its stratagems; a tap on one chooses it.
Dialog {
    property list<Item> chienphapImages: [cp0, cp1, cp2, cp3]
    property list<Item> muuluocImages: [ml0, ml1, ml2, ml3]

    Node.controller: "FightingSelectHeroTacticsUI"
    title: qsTr("Choose a Tactic")
    dialogWidth: 980

    Caption { text: qsTr("Tactics"); color: Theme.gold }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        TacticCell { id: cp0 }
        TacticCell { id: cp1 }
        TacticCell { id: cp2 }
        TacticCell { id: cp3 }
    }
    Caption { text: qsTr("Stratagems"); color: Theme.gold }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        TacticCell { id: ml0 }
        TacticCell { id: ml1 }
        TacticCell { id: ml2 }
        TacticCell { id: ml3 }
    }

    component TacticCell: TapArea {
        id: cell

        property bool empty: true

        implicitWidth: 440
        implicitHeight: 96
        interactable: !empty

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.well
            border.color: cell.empty ? Theme.wellRim : Theme.rim
        }
        RowLayout {
            anchors { fill: parent; margins: Theme.smallGap }
            spacing: Theme.gap

            Tile {
                size: 80
                Picture { id: picture; anchors.fill: parent; anchors.margins: 8 }
                Picture { anchors.centerIn: parent; size: 36; sprite: "icon/lock"; visible: cell.empty }
            }
            Label {
                id: label
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: Theme.smallText
            }
        }
    }
}
