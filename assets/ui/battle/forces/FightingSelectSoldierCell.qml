import Velmor

TapArea {
    Node.controller: "FightingSelectSoldierCell"
    implicitWidth: 700
    implicitHeight: 100

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well; border.color: Theme.rim }
    RowLayout {
        anchors { fill: parent; margins: Theme.smallGap }
        spacing: Theme.gap

        Tile { size: 84; Picture { id: soldierIcon; anchors.fill: parent; anchors.margins: 10 } }
        ColumnLayout {
            spacing: 0

            Value { id: soldierName; Layout.fillWidth: true }
            Caption { id: effectText; Layout.fillWidth: true; color: Theme.good }
            RowLayout {
                spacing: Theme.gap

                IconValue { icon: "icon/attack"; iconSize: 24; id: atkValue }
                IconValue { icon: "icon/health"; iconSize: 24; id: hpValue }
            }
        }
        ColumnLayout {
            spacing: 0

            Caption { text: qsTr("Available"); color: Theme.muted; Layout.alignment: Qt.AlignRight }
            Value { id: amount; color: Theme.gold; Layout.alignment: Qt.AlignRight }
        }
    }
    readonly property Item atk: atkValue.label
    readonly property Item hp: hpValue.label
}
