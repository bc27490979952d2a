import Velmor

// A battle in the report list: read it, or watch it.
WellRow {
    Node.controller: "FightingReportCell"
    spacing: Theme.gap

    Item {
        Layout.preferredWidth: 52
        Layout.preferredHeight: 52
        Picture { id: objAtk; anchors.centerIn: parent; size: 44; sprite: "icon/attack"; tint: Theme.bad }
        Picture { id: objDef; anchors.centerIn: parent; size: 44; sprite: "icon/defence"; tint: Theme.info }
    }
    // Two lines at most, so that a row keeps its height whatever the names in it.
    Paragraph { id: textDetail; Layout.fillWidth: true; maximumLineCount: 2; elide: Text.ElideRight; mayElide: true }
    Caption { id: timer; horizontalAlignment: Text.AlignRight }
    Button { id: buttonRead; text: qsTr("Read"); icon: "icon/report"; Layout.preferredWidth: 150 }
    Button { id: buttonWatch; text: qsTr("Watch"); icon: "icon/play"; color: Theme.jade; Layout.preferredWidth: 150 }
}
