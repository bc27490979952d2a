import Velmor

TapArea {
    id: row

    property bool selected: false

    Node.controller: "GameGuideHeaderRow"

    WellRow {
        anchors.fill: parent
        selected: row.selected || row.pressed

        Label { id: header; Layout.fillWidth: true; color: row.selected ? Theme.gold : Theme.text; font.bold: row.selected }
        Picture { size: 20; sprite: "icon/chevron-right"; visible: row.selected }
    }
}
