import Velmor

// A war force on the formation map, with its troops, soldiers and power.
Dialog {
    Node.controller: "SetupGuildWarUI"
    title: qsTr("War Force")
    dialogWidth: 1140

    Item {
        id: mapTrans
        Layout.fillWidth: true
        implicitWidth: 1080
        implicitHeight: 430
    }
    RowLayout {
        spacing: Theme.padding

        IconValue { id: heroCount; icon: "icon/hero"; Layout.preferredWidth: 130 }
        IconValue { id: soldierCount; icon: "icon/army"; Layout.preferredWidth: 250 }
        IconValue { id: powerCount; icon: "icon/power"; Layout.preferredWidth: 200 }
        Caption { Layout.fillWidth: true; wrapMode: Text.WordWrap; color: Theme.muted; text: qsTr("Every soldier type you command is at hand in full.") }
        DialogButton { id: buttonConfirm; text: qsTr("Save"); main: true }
    }

    readonly property Item numHeroes: heroCount.label
    readonly property Item numSoldiers: soldierCount.label
    readonly property Item forcesPower: powerCount.label
}
