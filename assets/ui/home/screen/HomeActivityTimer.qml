import Velmor

TapArea {
    id: activity

    property alias icon: picture.sprite
    property int beforeStartTimeDuration: 3600
    property bool started: false

    Node.controller: "HomeActivityTimer"
    Layout.fillWidth: true
    implicitWidth: 150
    implicitHeight: Theme.touch
    visible: false
    interactable: false

    HomeGlass {
        anchors.fill: parent
        border.color: activity.started ? Theme.bad : Theme.rim

        RowLayout {
            anchors { fill: parent; leftMargin: 8; rightMargin: 4 }
            spacing: Theme.smallGap

            Picture { id: picture; size: 30 }
            ColumnLayout {
                spacing: -4

                Label { Layout.fillWidth: true; text: activity.text; font.pixelSize: Theme.smallestText }
                Value { id: textTimer; color: activity.started ? Theme.bad : Theme.good; font.pixelSize: Theme.smallText }
            }
        }
    }
}
