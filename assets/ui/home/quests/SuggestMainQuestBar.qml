import Velmor

HomeGlass {
    Node.controller: "SuggestMainQuestBar"
    implicitWidth: 312
    implicitHeight: lines.implicitHeight + 2 * Theme.smallGap
    border.color: objDone.visible ? Theme.good : Theme.rim

    TapArea {
        id: buttonQuest
        anchors.fill: parent

        ColumnLayout {
            id: lines
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            spacing: 0

            ColumnLayout {
                Layout.rightMargin: buttonHide.width - Theme.padding
                spacing: 0

                Caption { id: chapter; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.smallestText; mayElide: true }
                RowLayout {
                    Picture { id: questIcon; size: 24 }
                    Picture { id: objDone; size: 24; sprite: "icon/check"; tint: Theme.good; visible: false }
                    Paragraph { id: title; color: Theme.text; font.pixelSize: Theme.smallText; font.bold: true }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(description.implicitHeight, objReceiveReward.height)

                Paragraph {
                    id: description
                    width: parent.width - objReceiveReward.width - Theme.smallGap
                    color: Theme.muted
                    font.pixelSize: Theme.smallestText
                }
                Face {
                    id: objReceiveReward
                    anchors { right: parent.right; bottom: parent.bottom }
                    implicitWidth: Theme.touch
                    implicitHeight: 44
                    base: Theme.jade
                    scale: buttonQuest.pressed ? 0.93 : 1
                    visible: false

                    Picture { anchors.centerIn: parent; size: 32; sprite: "icon/gift" }
                }
                Picture {
                    id: objPlayHelp
                    anchors { right: parent.right; bottom: parent.bottom }
                    size: 30
                    sprite: "icon/pointer"
                    tint: Theme.goldLight
                    scale: buttonQuest.pressed ? 0.9 : 1
                    visible: false
                }
            }
        }
    }
    IconButton { id: buttonHide; anchors.right: parent.right; icon: "icon/close"; iconSize: 16 }
}
