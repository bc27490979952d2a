import Velmor

// The guide's marks over the game area. Nothing here takes a tap: the player may press anywhere.
// The controller places the highlight and the slider arrow; nothing here binds their geometry.
Item {
    Node.controller: "NewbieStepUI"
    anchors.fill: parent
    enabled: false

    Item {
        id: objGroupTouch
        anchors.fill: parent
        visible: false

        Rectangle {
            id: touchSpot
            color: "transparent"
            radius: Theme.radius
            border.color: Theme.goldLight
            border.width: 4

            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: parent.radius + 4
                color: "transparent"
                border.color: Theme.jade
                border.width: 3
            }
        }

        Picture {
            id: objArrowDown
            anchors.bottom: touchSpot.top
            anchors.bottomMargin: Theme.smallGap
            anchors.horizontalCenter: touchSpot.horizontalCenter
            size: 64
            sprite: "icon/arrow-down"
            tint: Theme.goldLight
        }
        Picture {
            id: objArrowUp
            anchors.top: touchSpot.bottom
            anchors.topMargin: Theme.smallGap
            anchors.horizontalCenter: touchSpot.horizontalCenter
            size: 64
            sprite: "icon/arrow-up"
            tint: Theme.goldLight
        }

        Item { id: transSliderFrom; x: touchSpot.x + 24; y: touchSpot.y + touchSpot.height }
        Item { id: transSliderTo; x: touchSpot.x + touchSpot.width - 24; y: touchSpot.y + touchSpot.height }
        Item {
            id: transArrowSlider
            visible: false
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                size: 56
                sprite: "icon/pointer"
                tint: Theme.goldLight
            }
        }
    }
}
