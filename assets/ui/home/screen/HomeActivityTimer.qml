import Velmor

TapArea {
    id: activity

    property alias icon: picture.sprite
    property int beforeStartTimeDuration: 3600
    property bool started: false

    Node.controller: "HomeActivityTimer"
    implicitWidth: 153
    implicitHeight: Theme.touch
    visible: false
    interactable: false

    HomeGlass {
        anchors.fill: parent
        border.color: activity.started ? Theme.bad : Theme.rim

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            spacing: -3

            Label { Layout.fillWidth: true; text: activity.text; font.pixelSize: Theme.smallestText }
            RowLayout {
                Picture { id: picture; size: 22 }
                Value {
                    id: textTimer
                    Layout.fillWidth: true
                    color: activity.started ? Theme.bad : Theme.good
                    font.pixelSize: Theme.smallText
                }
            }
        }
    }
}
