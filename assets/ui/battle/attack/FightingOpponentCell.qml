import Velmor

// One rival: the kingdom's capital and flag, the name and level, the guild, and a shield while one is up.
Item {
    // The player's own castle, which cannot be tapped.
    property bool own: false

    Node.controller: "FightingOpponentCell"
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitWidth: 220
    implicitHeight: 204

    TapArea {
        id: buttonOpponent
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.well
            border.color: own ? Theme.gold : objContent.visible ? Theme.rim : Theme.wellRim
            border.width: own ? 3 : 1
            opacity: objContent.visible ? 1 : 0.4
        }
        ColumnLayout {
            id: objContent
            anchors { fill: parent; margins: Theme.smallGap }
            spacing: 2

            Item {
                Layout.fillWidth: true
                implicitHeight: 96

                Picture { id: capital; anchors.centerIn: parent; size: 92 }
                Picture {
                    id: rootFlag
                    anchors { left: parent.left; top: parent.top }
                    size: 40
                }
                Rectangle {
                    id: objProtect
                    anchors { right: parent.right; top: parent.top }
                    width: shieldRow.implicitWidth + 10
                    height: 30
                    radius: 15
                    color: Qt.alpha(Theme.azure, 0.85)
                    visible: false

                    RowLayout {
                        id: shieldRow
                        anchors.centerIn: parent
                        spacing: 2

                        Picture { size: 20; sprite: "icon/defence" }
                        Value { id: protectTimer; font.pixelSize: Theme.smallestText }
                    }
                }
            }
            Value {
                id: opponentName
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                // A player's name may be longer than a cell.
                mayElide: true
            }
            RowLayout {
                id: objGuild
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                spacing: 4

                Picture { id: guildIcon; size: 28 }
                Caption { id: guildName; Layout.fillWidth: true; elide: Text.ElideRight; mayElide: true; color: Theme.gold }
            }
            Spacer { Layout.fillHeight: true }
        }
    }
}
