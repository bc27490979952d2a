import Velmor

// Needs a width of 480 or more, and takes the height it is given.
ColumnLayout {
    id: list

    property alias title: heading.text
    property int sortCode

    Node.controller: "HeroSelectList"
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: 8

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.smallGap

        Heading { id: heading; Layout.fillWidth: true; text: qsTr("Choose a hero") }
        Button {
            id: buttonFilter

            Picture { id: filterType; size: 30 }
            Label { text: sortNames.names[list.sortCode] ?? ""; font.pixelSize: Theme.smallText }
            Picture { size: 22; sprite: "icon/filter" }
        }
        Button { id: buttonSort; Picture { id: sortArrow; size: 28; sprite: "icon/arrow-down" } }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 200

        Table { id: table; anchors.fill: parent; columns: 2; rowHeight: 92; Template { HeroSelectCell {} } }
        EmptyNote { id: noHeroAvailable; visible: false; text: qsTr("No hero is free just now. The filter can show the busy ones.") }
    }
    HeroSortNames { id: sortNames }
}
