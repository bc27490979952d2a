import Velmor

TapArea {
    id: cell

    property bool selected: false
    property bool occupied: true
    // The kingdom in whose manner the castle is built, as on the map.
    property int manner: 1
    // Stands in place of the picture of a castle that the tables lack.
    property string unknownMark: ""

    Node.controller: "CastleSelectCell"
    implicitWidth: 246
    implicitHeight: 80

    Face {
        anchors.fill: parent
        base: cell.selected ? Theme.vermilion : cell.occupied ? Qt.darker(Theme.bronze, 1.5) : Theme.well
        border.color: cell.selected || pointer.containsMouse ? Theme.gold : Theme.wellRim
    }
    UIElementPointer { id: pointer }
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        anchors.rightMargin: 10
        spacing: Theme.smallGap

        Picture {
            // The map's pictures have air around them.
            Layout.preferredWidth: 102
            Layout.preferredHeight: 85
            Layout.margins: -14
            visible: !cell.unknownMark
            sprite: cell.unknownMark ? "" : objHome.visible ? `map/capital${cell.manner}` : `map/castle${cell.manner}`
            opacity: cell.occupied || cell.selected ? 1 : 0.75
        }
        Heading {
            Layout.preferredWidth: 74
            visible: !!cell.unknownMark
            text: cell.unknownMark
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleText
        }
        ColumnLayout {
            spacing: 0

            Heading {
                id: castleName
                Layout.fillWidth: true
                color: cell.selected ? Theme.goldLight : cell.occupied ? Theme.gold : Theme.muted
                font.pixelSize: 23
            }
            RowLayout {
                spacing: Theme.smallGap

                RowLayout {
                    id: groupInfo
                    Layout.fillWidth: false

                    Caption { text: qsTr("Level"); color: Theme.text }
                    Value { id: castleLevel; font.pixelSize: Theme.smallText }
                    Picture { id: bonusResource; size: 26 }
                }
                // Made when an upgrade first runs.
                Template {
                    id: timerPart
                    IconValue { id: groupTimer; icon: "icon/build"; iconSize: 22; label.font.pixelSize: Theme.smallText }
                }
                Caption { Layout.fillWidth: true; visible: !cell.occupied; text: qsTr("To conquer"); color: cell.selected ? Theme.text : Theme.muted }
                Spacer { visible: cell.occupied }
                Picture { id: objHome; size: 26; sprite: "icon/capital" }
                Picture { id: groupFighting; size: 26; sprite: "icon/battle"; visible: false }
            }
        }
    }
}
