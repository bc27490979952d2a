import Velmor

// Two forces stationed on a cell: their leaders' portraits and their players' names.
Item {
    Node.controller: "BattleTileForceRow"
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        WellRow {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Picture { id: leftImage; size: 48 }
            Label { id: leftName; Layout.fillWidth: true; elide: Text.ElideRight }
        }
        WellRow {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Picture { id: rightImage; size: 48 }
            Label { id: rightName; Layout.fillWidth: true; elide: Text.ElideRight }
        }
    }
}
