import Velmor

// One side of a duel: the warrior, votes, bonuses and power, the vote button and the morale markers.
Well {
    id: side

    property bool mirrored: false
    readonly property Item warriorLeader: warriorTile.picture
    readonly property Item imageVote: btnVote.picture

    Node.controller: "ArenaWarriorDuel"
    implicitHeight: 132

    Caption {
        id: objNone
        anchors.centerIn: parent
        text: qsTr("No opponent")
        color: Theme.muted
        visible: false
    }
    RowLayout {
        id: objContent
        anchors.fill: parent
        anchors.margins: 6
        layoutDirection: side.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        spacing: Theme.smallGap

        Item {
            implicitWidth: 84
            implicitHeight: 84

            Tile { id: warriorTile; anchors.fill: parent; size: 84 }
            Picture { id: objMoraleEffect; anchors.left: parent.left; anchors.top: parent.top; anchors.margins: -6; size: 30; sprite: "icon/morale"; visible: false }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Value { id: warriorName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2; horizontalAlignment: side.mirrored ? Text.AlignRight : Text.AlignLeft }
            RowLayout {
                layoutDirection: objContent.layoutDirection
                spacing: 4

                Picture { sprite: "icon/power"; size: 22 }
                Label { id: power; font.pixelSize: Theme.smallText }
                Picture { sprite: "icon/health"; size: 22 }
                Label { id: hpBonus; font.pixelSize: Theme.smallText }
                Picture { sprite: "icon/attack"; size: 22 }
                Label { id: dmgBonus; font.pixelSize: Theme.smallText }
            }
            RowLayout {
                layoutDirection: objContent.layoutDirection
                spacing: 4

                Picture { id: objMoraleReady; sprite: "icon/morale"; size: 22; opacity: 0.5; visible: false }
                Picture { id: objMoraleActivated; sprite: "icon/morale"; size: 22; visible: false }
                Caption { text: qsTr("Votes") }
                Value { id: numVote; color: Theme.gold }
            }
        }
        RoundButton {
            id: btnVote
            size: Theme.touch
            icon: "icon/star"

            Badge { id: objVoteInThisRound; visible: false }
        }
    }
}
