import Velmor

WellRow {
    id: cell

    readonly property Item recruitButton: recruiting.recruitButton

    property int soldierType: 2
    property bool locked: false

    component Stat: IconValue {
        Layout.preferredWidth: 80
        iconSize: 22
        label.font.pixelSize: Theme.smallText
    }

    Node.controller: "BarrackSoldierCell"
    padding: 7
    spacing: 10

    Tile { id: soldierTile; size: 62; picture.grey: cell.locked }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 228
        spacing: 0

        RowLayout {
            Heading { id: soldierName; font.pixelSize: 23; color: cell.locked ? Theme.disabled : Theme.gold }
            Caption { id: soldierLevel; visible: !cell.locked }
            Picture { id: objLocked; size: 22; visible: cell.locked; sprite: "icon/lock" }
        }
        RowLayout {
            Stat { id: soldierATK; icon: "icon/attack" }
            Stat { id: soldierHP; icon: "icon/health" }
        }
    }
    Value { id: soldierNum; Layout.preferredWidth: 80; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.headingText }
    RecruitControl { id: recruiting; Layout.rightMargin: 5 }
}
