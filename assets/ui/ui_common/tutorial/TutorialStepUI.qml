import Velmor

// The tutorial overlay over the game area: a blocker with a hole over the target, or the speaking hero.
// The controller places the hole, the highlight and the slider arrow; nothing here binds their geometry.
Item {
    id: overlay

    Node.controller: "TutorialStepUI"
    property real writingEffectSpeed: 0.03

    anchors.fill: parent

    // Between steps nothing is drawn, but the screens beneath take no tap: a dialog above may still be answered.
    Blocker { id: objGroupHold; visible: false }

    Item {
        id: objGroupTouch
        anchors.fill: parent
        visible: false

        Item { id: clipRect }

        // The shade around the hole; in the blocking state the hole is far off and the shade covers it all.
        Shade {
            anchors.fill: parent
            color: Theme.scrim
            opacity: 0.6
            hole: Qt.rect(clipRect.x, clipRect.y, clipRect.width, clipRect.height)
        }

        UIGraphicsRaycastClipRect { clipRect: clipRect }

        Rectangle {
            id: touchSpot
            color: "transparent"
            radius: Theme.radius
            border.color: Theme.gold
            border.width: 4

            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: parent.radius + 4
                color: "transparent"
                border.color: Theme.rim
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
            tint: Theme.gold
        }
        Picture {
            id: objArrowUp
            anchors.top: touchSpot.bottom
            anchors.topMargin: Theme.smallGap
            anchors.horizontalCenter: touchSpot.horizontalCenter
            size: 64
            sprite: "icon/arrow-up"
            tint: Theme.gold
        }

        // The moving arrow runs along the slider, from one mark to the other, below it.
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

    Item {
        id: objGroupTalk
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.35 }
        TapArea { id: buttonTalk; anchors.fill: parent }

        Picture {
            id: imageHero
            anchors.left: parent.left
            anchors.leftMargin: Theme.padding
            anchors.bottom: parent.bottom
            size: 320
            scaling: Picture.Fit
            visible: false
        }

        Panel {
            id: bubble
            anchors.left: imageHero.visible ? imageHero.right : parent.left
            anchors.leftMargin: imageHero.visible ? -Theme.padding * 2 : Theme.padding * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            height: Math.max(150, heroMessage.implicitHeight + Theme.padding * 2 + 24)

            Paragraph {
                id: heroMessage
                anchors.fill: parent
                anchors.margins: Theme.padding
                anchors.bottomMargin: Theme.padding + 18
            }
            Picture {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.smallGap
                size: 30
                sprite: "icon/arrow-down"
                tint: Theme.goldDark
            }
        }
    }

    Button {
        id: buttonSkipClickStep
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.padding
        visible: false

        Label { id: textSkip; font.family: Theme.headingFont; style: Text.Raised; styleColor: Theme.shadow }
    }
}
