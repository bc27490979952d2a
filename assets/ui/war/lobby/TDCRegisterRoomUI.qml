import Velmor

// Picks the match to register for; a full one is refused.
Dialog {
    Node.controller: "TDCRegisterRoomUI"
    title: qsTr("Register for a Match")
    dialogWidth: 720

    Dropdown { id: filterRoom; Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { sprite: "icon/clock"; size: 30 }
        Value { id: selectedRoom; Layout.fillWidth: true }
        Picture { sprite: "icon/friends"; size: 30 }
        Value { id: joinedMembers }
    }
    ButtonRow {
        DialogButton { id: buttonRegister; text: qsTr("Register"); main: true }
    }
}
