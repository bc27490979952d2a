import Velmor

// Founding a guild: a name, a banner and the price.
Dialog {
    Node.controller: "CreateGuildUI"
    title: qsTr("Found a Guild")
    dialogWidth: 760

    Input { id: inputName; Layout.fillWidth: true; placeholder: qsTr("Guild name, 3 to 15 characters") }
    Caption { text: qsTr("Choose a banner") }
    Well {
        Layout.fillWidth: true
        implicitHeight: icons.implicitHeight + 2 * Theme.gap

        Grid {
            id: icons
            anchors.centerIn: parent
            columns: 9
            spacing: Theme.smallGap

            Repeater { model: 25; GuildBannerChoice {} }
        }
    }
    ButtonRow {
        DialogButton {
            id: buttonCreate
            text: qsTr("Found")
            main: true

            Picture { size: 28; sprite: "icon/diamond" }
            Value { id: itemCash }
        }
    }
}
