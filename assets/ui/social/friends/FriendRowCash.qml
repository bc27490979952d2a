import Velmor

// A student: what the bond has earned, and the gift the teacher may send.
FriendCard {
    readonly property Item textCash: cashValue.label

    IconValue { id: cashValue; icon: "icon/diamond" }
    Picture { id: imgStatus; size: 22; sprite: "presence/online" }
    Caption { id: textLastOnline; Layout.minimumWidth: 60; visible: false }
    Button { id: buttonGift; icon: "icon/gift"; text: qsTr("Gift") }
    IconButton { id: buttonChat; icon: "icon/chat"; iconSize: 34 }
    IconButton { id: buttonMail; icon: "icon/mail"; iconSize: 34 }
    IconButton { id: buttonRemove; icon: "social/remove"; iconSize: 34 }
}
