import Velmor

// A scout in the report list.
WellRow {
    Node.controller: "ScoutReportCell"
    spacing: Theme.gap

    Item {
        Layout.preferredWidth: 52
        Layout.preferredHeight: 52
        Picture { anchors.centerIn: parent; size: 44; sprite: "icon/spy"; tint: Theme.caution }
    }
    // Two lines at most, so that a row keeps its height whatever the names in it.
    Paragraph { id: textDetail; Layout.fillWidth: true; maximumLineCount: 2; elide: Text.ElideRight; mayElide: true }
    Caption { id: timer; horizontalAlignment: Text.AlignRight }
    Button { id: buttonOpen; text: qsTr("Read"); icon: "icon/report"; Layout.preferredWidth: 150 }
    // Where a battle's Watch stands, so that the times and the Read buttons of both kinds line up.
    Item { Layout.preferredWidth: 150 }
}
