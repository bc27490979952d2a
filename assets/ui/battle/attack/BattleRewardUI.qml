import Velmor

Dialog {
    Node.controller: "BattleRewardUI"
    tutorial: TutorialClickUI { regionRects: [buttonExit] }
    title: qsTr("Battle Result")
    instant: true
    closable: false
    dialogWidth: 860

    Item {
        Layout.fillWidth: true
        implicitHeight: 132

        ResultBanner {
            id: objWin
            clipName: "battle_win"
            caption: qsTr("Victory")
            accent: Theme.gold
            sprite: "icon/trophy"
        }
        ResultBanner {
            id: objLose
            clipName: "battle_lose"
            caption: qsTr("Defeat")
            accent: Theme.bad
            sprite: "icon/defence"
            fall: true
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Math.max(96, list.contentHeight) + 2 * Theme.padding

        ScrollColumn {
            id: list
            anchors { fill: parent; margins: Theme.padding; rightMargin: Theme.gap }

            // The spoils come first, so that a short screen shows them without scrolling.
            ColumnLayout {
                id: objSpoils
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Caption { text: qsTr("Spoils"); color: Theme.gold }
                Grid {
                    columns: 7
                    spacing: Theme.gap

                    Template { id: resourceSample; GiftResourceCell {} }
                    Template { id: itemSample; GiftItemCell {} }
                }
            }
            Grid {
                id: heroRows
                Layout.alignment: Qt.AlignHCenter
                columns: 2
                spacing: Theme.gap

                Template { id: heroTemplate; BattleRewardHeroExp {} }
            }
        }
        EmptyNote { visible: heroRows.visibleChildren.length === 0 && !objSpoils.visible; text: qsTr("No hero gained experience.") }
    }
    ButtonRow {
        DialogButton { id: buttonReport; text: qsTr("Report"); icon: "icon/report" }
        DialogButton { id: buttonExit; text: qsTr("Close"); main: true }
    }

    // A banner that swings in for a win, or sinks in for a loss.
    component ResultBanner: Item {
        id: banner

        property string clipName
        property string caption
        property color accent
        property string sprite
        property bool fall: false
        readonly property real shown: clip.phase(0, 0.45)
        readonly property real glow: clip.phase(0.45, clip.duration)

        anchors.fill: parent
        visible: false

        Clip { id: clip; name: banner.clipName; duration: 1.2 }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * (0.4 + 0.6 * banner.shown)
            height: 96
            radius: Theme.radius
            color: banner.fall ? Theme.panelDark : Qt.darker(Theme.vermilion, 1.2)
            border.color: banner.accent
            border.width: 3
            opacity: banner.shown
        }
        RowLayout {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: banner.fall ? -30 * (1 - banner.shown) : 0
            scale: banner.fall ? 1 : 0.6 + 0.4 * banner.shown + 0.06 * Math.sin(banner.glow * Math.PI)
            opacity: banner.shown
            spacing: Theme.gap

            Picture { size: 56; sprite: banner.sprite }
            Heading {
                text: banner.caption
                color: banner.accent
                font.pixelSize: 54
                outlined: true
            }
            Picture { size: 56; sprite: banner.sprite }
        }
    }
}
