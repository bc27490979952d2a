import Velmor

// A war log entry of a war fought on no grid: the line without its cell.
WellRow {
    Node.controller: "GuildWarLogRow"
    padding: 6
    spacing: Theme.gap

    Item {
        Layout.fillWidth: true
        implicitHeight: 56
        LMCLogTextNoTile { id: logText; anchors.fill: parent }
    }
    Button { id: objReport; text: qsTr("Read"); icon: "icon/report"; Layout.preferredWidth: 140 }
    Button { id: objReplay; text: qsTr("Watch"); icon: "icon/play"; color: Theme.jade; Layout.preferredWidth: 140 }
}
