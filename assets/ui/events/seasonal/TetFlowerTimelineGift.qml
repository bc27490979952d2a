import Velmor

// A gift on the petal time line, glowing while it can be opened.
Item {
    property int need: 0
    property alias button: button
    property alias glow: glow

    implicitWidth: 112
    implicitHeight: 132

    Rectangle {
        id: glow
        anchors.centerIn: button
        width: 112
        height: 112
        radius: 56
        color: Theme.goldLight
        opacity: 0.35
        visible: false
    }
    TapArea {
        id: button

        property bool reached: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 96
        height: 96

        Picture {
            anchors.fill: parent
            sprite: "icon/gift"
            tint: button.reached ? Theme.goldLight : Theme.muted
            grey: !button.reached
        }
    }
    Caption {
        id: needText
        anchors { horizontalCenter: parent.horizontalCenter; top: button.bottom; topMargin: 4 }
        text: qsTr("%1 petals").arg(need)
    }
}
