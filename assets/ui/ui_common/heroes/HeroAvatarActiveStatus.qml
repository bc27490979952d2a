import Velmor

Item {
    Node.controller: "HeroAvatarActiveStatus"
    implicitWidth: 140
    implicitHeight: avatar.height + heroName.implicitHeight

    // Reaches the portrait of the neighbour on the right.
    Rectangle {
        id: objLine
        anchors { left: avatar.right; verticalCenter: avatar.verticalCenter }
        width: parent.width - avatar.width
        height: 3
        color: Theme.rim
    }
    Picture { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
    Caption {
        id: heroName
        anchors.top: avatar.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        shrinks: false
    }
}
