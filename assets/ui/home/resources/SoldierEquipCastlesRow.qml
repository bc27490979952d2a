import Velmor

RowLayout {
    id: row

    property bool idle: false

    Node.controller: "SoldierEquipCastlesRow"
    spacing: Theme.gap

    Picture { id: icon; size: 34 }
    Heading { id: equipName; Layout.fillWidth: true }
    Caption { visible: row.idle; text: qsTr("None of your castles makes this."); font.italic: true }
    Value { id: equipIncTotal; Layout.rightMargin: 40; color: row.idle ? Theme.muted : Theme.good }
}
