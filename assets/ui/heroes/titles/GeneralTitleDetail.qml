import Velmor

WellColumn {
    Node.controller: "GeneralTitleDetail"
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Heading { id: warlordName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
    IconValue { id: glory; icon: "icon/glory"; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Layout.fillWidth: true

        IconValue { id: bonusStr; icon: "icon/attack"; Layout.fillWidth: true }
        IconValue { id: bonusInt; icon: "icon/research"; Layout.fillWidth: true }
        IconValue { id: bonusSoldiers; icon: "icon/army"; Layout.fillWidth: true }
    }
    Divider { Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true

        Caption { Layout.fillWidth: true; text: qsTr("Military rank") }
        Caption { Layout.preferredWidth: 64; text: qsTr("Strength") ; mayElide: true }
        Caption { Layout.preferredWidth: 64; text: qsTr("Soldiers"); mayElide: true }
    }
    Template { id: templateStr; GeneralTitleInfoCell {} }
    RowLayout {
        Layout.fillWidth: true

        Caption { Layout.fillWidth: true; text: qsTr("Court rank") }
        Caption { Layout.preferredWidth: 64; text: qsTr("Intelligence"); mayElide: true }
        Caption { Layout.preferredWidth: 64; text: qsTr("Soldiers"); mayElide: true }
    }
    Template { id: templateInt; GeneralTitleInfoCell {} }
}
