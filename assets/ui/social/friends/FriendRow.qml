import Velmor

// A friend or the teacher.
FriendCard {

    Caption { id: objRole; text: qsTr("Teacher"); color: Theme.gold; visible: false }
    Picture { id: imgStatus; size: 22; sprite: "presence/online" }
    Caption { id: textLastOnline; Layout.minimumWidth: 60; visible: false }
    IconButton { id: buttonChat; icon: "icon/chat"; iconSize: 34 }
    IconButton { id: buttonMail; icon: "icon/mail"; iconSize: 34 }
    IconButton { id: buttonRemove; icon: "social/remove"; iconSize: 34 }
}
