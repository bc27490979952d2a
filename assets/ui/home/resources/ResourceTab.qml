import Velmor

// Abstract: the frame of the four resource tabs. Its children stand above the castles, `aside` to their left.
RowLayout {
    default property alias summary: summaryColumn.data
    property alias aside: asideColumn.data
    property alias listTitle: listHeading.text
    property alias castleRowHeight: table.rowHeight
    property alias emptyText: table.emptyText

    anchors.fill: parent
    spacing: Theme.padding

    ColumnLayout {
        id: asideColumn
        Layout.fillWidth: false
        Layout.preferredWidth: 430
        visible: children.length > 0
        spacing: Theme.smallGap
    }
    ColumnLayout {
        spacing: Theme.smallGap

        ColumnLayout { id: summaryColumn; Layout.fillHeight: false; visible: children.length > 0 }
        Heading { id: listHeading; Layout.fillWidth: true; visible: text !== "" }
        Table {
            id: table
            columns: asideColumn.children.length > 0 ? 1 : 2
            rowHeight: 92

            Template { id: castleRow; CastleOutputCell {} }
            Template { id: headerRow; SoldierEquipCastlesRow {} }
        }
    }
}
