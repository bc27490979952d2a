import Velmor

// Abstract: an officer commits the guild to a war with a share of its power; the variant adds what it is against.
Dialog {
    default property alias terms: termsColumn.data
    property alias confirmText: buttonRegister.text

    dialogWidth: 900

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Tile { id: guildIcon; size: 72 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Value { id: guildName; Layout.fillWidth: true; mayElide: true }
            RowLayout {
                Picture { sprite: "icon/power"; size: 24 }
                Label { id: guildPower }
            }
        }
        ColumnLayout {
            spacing: 2

            Caption { text: qsTr("Share of power (%)") }
            Dropdown { id: powerMatch; implicitWidth: 180 }
        }
    }
    ColumnLayout {
        id: termsColumn
        Layout.fillWidth: true
        spacing: Theme.gap
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: bonusColumn.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: bonusColumn
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.smallGap

            Value { id: dailyMatchCount }
            RowLayout {
                spacing: Theme.gap
                Picture { sprite: "icon/gift"; size: 26 }
                Caption { text: qsTr("Item drops") }
                Label { id: bonusItemPercent; Layout.preferredWidth: 120 }
                Picture { sprite: "icon/hero"; size: 26 }
                Caption { text: qsTr("Hero experience") }
                Label { id: bonusHeroExpPercent }
            }
        }
    }
    ButtonRow {
        DialogButton { id: buttonMembers; text: qsTr("Members") }
        DialogButton { id: buttonRegister; main: true }
    }
}
