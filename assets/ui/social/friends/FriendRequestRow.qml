import Velmor

// Someone who asks to be a friend, teacher or student.
FriendCard {
    Caption { id: textRequestedRole; Layout.preferredWidth: 260; mayElide: true; color: Theme.gold }
    Button { id: buttonRefuse; text: qsTr("Refuse") }
    Button { id: buttonAccept; text: qsTr("Accept"); main: true }
}
